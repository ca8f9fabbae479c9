"""The main script: creates the game window, the mouse controller and the phase machine, shows
the logo phase and runs the main loop. Its import lasts for the whole life of the client."""
import dbg
import app
import pack

# The engine's own client-run tests put a main script of their choice into the root pack; it
# then runs in place of the game, before any game module is imported.
TEST_MAIN_SCRIPT = "standin_main.py"

if pack.Exist(TEST_MAIN_SCRIPT):
    app.RunPythonFile(TEST_MAIN_SCRIPT)
else:
    import localeInfo
    import wndMgr
    import systemSetting
    import mouseModule
    import networkModule
    import uiCandidate
    import constInfo
    import musicInfo
    import stringCommander
    import ui

    # Imported for their module bodies alone.
    _LOADED_FOR_THEIR_BODIES = (uiCandidate, stringCommander)

    if constInfo.ENABLE_PASTE_FEATURE:
        ui.EnablePaste(True)

    def RunApp():
        mouseModule.mouseController = mouseModule.CMouseController()

        musicInfo.LoadLastPlayFieldMusic()

        app.SetHairColorEnable(constInfo.HAIR_COLOR_ENABLE)
        app.SetArmorSpecularEnable(constInfo.ARMOR_SPECULAR_ENABLE)
        app.SetWeaponSpecularEnable(constInfo.WEAPON_SPECULAR_ENABLE)

        app.SetMouseHandler(mouseModule.mouseController)
        wndMgr.SetMouseHandler(mouseModule.mouseController)

        wndMgr.SetScreenSize(systemSetting.GetWidth(), systemSetting.GetHeight())

        try:
            app.Create(localeInfo.APP_TITLE, systemSetting.GetWidth(), systemSetting.GetHeight(), 1)
        except RuntimeError as msg:
            msg = str(msg)
            if "CREATE_DEVICE" == msg:
                dbg.LogBox(
                    "Sorry, Your system does not support 3D graphics,\r\nplease check your hardware and system "
                    "configeration\r\nthen try again.")
            else:
                dbg.LogBox("Varek2.%s" % msg)
            return

        app.SetCamera(1500.0, 30.0, 0.0, 180.0)

        if not mouseModule.mouseController.Create():
            return

        mainStream = networkModule.MainStream()
        mainStream.Create()

        mainStream.SetLogoPhase()

        app.Loop()

        mainStream.Destroy()

        if mouseModule.mouseController:
            mouseModule.mouseController.Destroy()
            mouseModule.mouseController = None

    RunApp()
