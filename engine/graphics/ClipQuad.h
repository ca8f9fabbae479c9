#pragma once

#include "graphics/GraphicBase.h"

// A screen quad (x1, y1)-(x2, y2) with its texture rectangle, cut to a clip rectangle: each
// side beyond the clip rectangle moves onto it and its texture coordinate moves by the same
// share of the texture rectangle. False when nothing of the quad is left to draw.
struct TClippedQuad
{
    float x1, y1, x2, y2;
    float uL, vT, uR, vB;
};

bool ClipQuadToRect(const RECT& clip, TClippedQuad& quad);

// Each channel 255 at 1 or more, 0 at 0 or less, otherwise channel x 255 + 0.5 truncated.
uint32_t PackDiffuseColor(float r, float g, float b, float a);

// The quad's four vertices (top-left, top-right, bottom-left, bottom-right) at z 0, with the
// left and right texture coordinates swapped when mirrored.
void MakeQuadVertices(const TClippedQuad& quad, uint32_t color, bool mirrored, PDTVertex vertices[4]);

// Draws four vertices as the rectangle's two triangles, with the texture at stage 0 and none at
// stage 1; inside a batch, quads that follow each other in the same texture and state are one
// draw call.
void DrawTexturedQuad(IDirect3DBaseTexture9* texture, const PDTVertex vertices[4]);
