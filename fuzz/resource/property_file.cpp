// Parses arbitrary bytes as a property file, reads every record kind from it and writes the
// result back out.
#include "resource/Property.h"
#include "resource/PropertyRecords.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CProperty property("fuzz.prt");
    // Input that fails to parse ends the run here, so the readers below start only from a property
    // that loaded.
    if (!property.ReadFromMemory(data, static_cast<uint32_t>(size), "property/fuzz.prt"))
        return 0;
    TPropertyTree tree;
    TPropertyBuilding building;
    TPropertyEffect effect;
    TPropertyAmbience ambience;
    TPropertyDungeonBlock block;
    ReadTreeProperty(&property, tree);
    ReadBuildingProperty(&property, building);
    ReadEffectProperty(&property, effect);
    ReadAmbienceProperty(&property, ambience);
    ReadDungeonBlockProperty(&property, block);
    const char* type = nullptr;
    // The type starts as null and goes to GetPropertyType only when GetString reports success.
    if (property.GetString("propertytype", &type))
        GetPropertyType(type);
    const std::string text = property.Serialise();
    CProperty copy("copy.prt");
    // The result is ignored: a text that does not read back passes, and only a stop inside the
    // parser counts.
    copy.ReadFromMemory(text.data(), static_cast<uint32_t>(text.size()), "copy.prt");
    return 0;
}
