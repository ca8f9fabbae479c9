#pragma once

// The script test host's drawing device (the grpTestDevice module). A device the test ended
// keeps its pictures, fonts and image and text instances: engine state that draws with them
// (chat lines, the minimap, item icons, windows still open) lets go of them only when the
// application is destroyed, after the test, as in the client. The host calls this once the
// application is gone.
void DestroyRetiredTestDeviceResources();
