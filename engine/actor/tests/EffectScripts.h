#pragma once

// A short light effect script: enough for the effect manager to register and run an effect.
inline constexpr char kLightEffect[] =
    "Group Light\n{\nDuration 0.05\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\nMaxRange 100\n"
    "Attenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n";
