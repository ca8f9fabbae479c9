#include "app/PythonResource.h"

void CPythonResource::Destroy()
{
    m_resourceManager.__DestroyDeletingResourceMap();
    m_resourceManager.__DestroyResourceMap();
}
