#pragma once

#include "ui/ScriptHandleTable.h"

#include <cstdint>
#include <memory>

class CGraphicImage;
class CGraphicImageInstance;
class CGraphicTextInstance;
class CTextBar;

// The objects the graphics script modules hand to scripts by handle: image instances (plain
// and expanded, from their pools), text instances, text bars, and the image resources other
// modules give out (held with a reference while they have a handle). Every lookup goes through
// the tables, so a stale handle finds nothing. Main thread only; Clear frees everything still
// held and is called before the device goes away.
class CGraphicScriptHandles
{
public:
    static int32_t AddImage(CGraphicImageInstance* instance) { return Images().Add(instance); }
    static CGraphicImageInstance* FindImage(int32_t handle) { return Images().Find(handle); }
    // Returns the instance to the pool it came from (plain or expanded); false for an unknown handle.
    static bool DeleteImage(int32_t handle);

    static int32_t AddText(CGraphicTextInstance* instance) { return Texts().Add(instance); }
    static CGraphicTextInstance* FindText(int32_t handle) { return Texts().Find(handle); }
    static bool DeleteText(int32_t handle);

    // The table owns the bar from here on (it is freed at once when no handle is left).
    static int32_t AddTextBar(std::unique_ptr<CTextBar> bar);
    static CTextBar* FindTextBar(int32_t handle) { return TextBars().Find(handle); }
    static bool DeleteTextBar(int32_t handle);

    // The same image always gets the same handle; 0 for null.
    static int32_t RegisterImageResource(CGraphicImage* image);
    static CGraphicImage* FindImageResource(int32_t handle) { return ImageResources().Find(handle); }

    static void Clear();

private:
    static CScriptHandleTable<CGraphicImageInstance>& Images();
    static CScriptHandleTable<CGraphicTextInstance>& Texts();
    static CScriptHandleTable<CTextBar>& TextBars();
    static CScriptHandleTable<CGraphicImage>& ImageResources();
};
