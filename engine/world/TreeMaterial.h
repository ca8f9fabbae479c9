#pragma once

#include "platform/gfx/D3DTypes.h"

// A tree part's material in the device's layout. New records are white with power 5; Set takes
// the tree runtime's 13 values: diffuse, ambient, specular and emissive red, green, blue (alpha
// 1 each), then the shininess as power.
class CTreeMaterial : public D3DMATERIAL9
{
public:
    CTreeMaterial()
    {
        for (D3DCOLORVALUE* colour : {&Diffuse, &Ambient, &Specular, &Emissive})
            *colour = {1.0f, 1.0f, 1.0f, 1.0f};
        Power = 5.0f;
    }

    // Nothing changes for null.
    void Set(const float* values)
    {
        if (!values)
            return;
        D3DCOLORVALUE* colours[4] = {&Diffuse, &Ambient, &Specular, &Emissive};
        for (int i = 0; i < 4; ++i)
            *colours[i] = {values[i * 3], values[i * 3 + 1], values[i * 3 + 2], 1.0f};
        Power = values[12];
    }
};
