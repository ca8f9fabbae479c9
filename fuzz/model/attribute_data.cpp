// Parses arbitrary bytes as an attribute file, places the result and asks it for heights and
// picking points.
#include "model/AttributeData.h"
#include "model/AttributeInstance.h"

#include <cstdint>

namespace
{
// Hands the input to OnLoad through a derived class, then puts the object behind an instance moved
// to (10, 20) and asks it for one height and one picking point. The result of Parse is ignored, so
// refused input is queried too.
class CFuzzAttributeData : public CAttributeData
{
public:
    CFuzzAttributeData() : CAttributeData("fuzz.mdatr") {}
    bool Parse(const uint8_t* data, size_t size) { return OnLoad(static_cast<uint32_t>(size), data); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto* attributes = new CFuzzAttributeData;
    attributes->AddReferenceOnly();
    attributes->Parse(data, size);
    {
        CAttributeInstance* instance = CAttributeInstance::New();
        instance->SetObjectPointer(attributes);
        D3DXMATRIX world;
        D3DXMatrixTranslation(&world, 10, 20, 0);
        instance->SetMatrix(world);
        float z = 0;
        instance->GetHeight(10, -20, &z);
        float x = 0, y = 0;
        // The ray starts at z 1000 over the moved origin and points straight down.
        instance->GetPickingPoint({10, 20, 1000}, {0, 0, -1}, &x, &y);
        // The instance goes before the data it points to.
        CAttributeInstance::Delete(instance);
    }
    attributes->Release();
    delete attributes;
    CAttributeInstance::DestroySystem();
    return 0;
}
