#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <span>

// The app module's functions for the web page window, the world TV and the logo movie:
// ShowWebPage, MoveWebPage, HideWebPage, IsWebPageMode, OpenWorldTV, CloseWorldTV,
// SetWorldTVControls, GetWorldTVStatus, GetWorldTVLinks, SelectWorldTVLink, SetWorldTVAsset,
// OnLogoOpen, OnLogoUpdate, OnLogoRender and OnLogoClose. The table has no sentinel entry; the
// module joins it into its own. The web page functions work on CWebPageMode and the logo on
// CMovieMan; without those objects they do nothing.
std::span<const PyMethodDef> AppModuleWebAndTVMethods();
