/*
 * Derives the layer's type number from its name, whose length, 6, is passed separately.
 */
#include "ui/Layer.h"

#include "pack/CRC32.h"

namespace UI
{
uint32_t CLayer::Type()
{
    static const uint32_t type = GetCRC32("CLayer", 6);
    return type;
}
} // namespace UI
