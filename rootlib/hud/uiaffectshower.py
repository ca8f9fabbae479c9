"""The row of affect icons of the game screen: one icon per active affect of the player's
character, the lover, horse and multi-farm icons, the questions a click on an icon opens, and
the button that hides the row."""
import ui
import localeInfo
import chr
import app
import skill
import player
import uiToolTip
import constInfo

import _py2compat

SHOW_HORSE_STATE = False
SHOW_LOVE_POINT = True

if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
    import weakref

    import grp
    import uiCommon
    import net

    DISABLE_COLOR = grp.GenerateColor(0.9, 0.4745, 0.4627, 1.0)
    poison_time = 0
    slow_time = 0
    overInImage = None
    affectDict = {}

    # Skill buffs carry the character's affect flag; the server names the same buff otherwise.
    _TYPE_TO_AFFECT = {
        chr.AFFECT_JEONGWI: 3,
        chr.AFFECT_GEOMGYEONG: 4,
        chr.AFFECT_CHEONGEUN: 19,
        chr.AFFECT_FALLEN_CHEONGEUN: 19,
        chr.AFFECT_GYEONGGONG: 49,
        chr.AFFECT_EUNHYEONG: 34,
        chr.AFFECT_GWIGEOM: 63,
        chr.AFFECT_GONGPO: 64,
        chr.AFFECT_JUMAGAP: 65,
        chr.AFFECT_HOSIN: 94,
        chr.AFFECT_BOHO: 95,
        chr.AFFECT_KWAESOK: 110,
        chr.AFFECT_HEUKSIN: 79,
        chr.AFFECT_MUYEONG: 78,
        chr.AFFECT_GICHEON: 96,
        chr.AFFECT_JEUNGRYEOK: 111,
    }
    # The wolfman's possessions have no affect number in this engine's character module yet;
    # their rows join the table once it names them.
    if app.ENABLE_WOLFMAN_CHARACTER:
        for _name, _serverAffect in (("AFFECT_RED_POSSESSION", 174), ("AFFECT_BLUE_POSSESSION", 175)):
            if hasattr(chr, _name):
                _TYPE_TO_AFFECT[getattr(chr, _name)] = _serverAffect

    def TypeToAffect(affect):
        return _TYPE_TO_AFFECT.get(affect, affect)


def _liveOverInImage():
    if overInImage is None:
        return None
    return overInImage()


def _interfaceToolTip(name="tooltipItem"):
    interface = constInfo.GetInterfaceInstance()
    if not interface:
        return None
    return getattr(interface, name, None)


def _hideInterfaceToolTip():
    toolTip = _interfaceToolTip()
    if toolTip:
        toolTip.HideToolTip()


def _answerEvent(method, answer):
    """A question's answer callback that does not keep the asking window alive."""
    callback = ui.__mem_func__(method)
    return lambda: callback(answer)


def _autoPotionPercent(affect):
    if affect == chr.NEW_AFFECT_AUTO_HP_RECOVERY:
        potionType = player.AUTO_POTION_TYPE_HP
    else:
        potionType = player.AUTO_POTION_TYPE_SP
    (isActivated, currentAmount, totalAmount, slotIndex) = player.GetAutoPotionInfo(potionType)
    try:
        return float(currentAmount) / totalAmount * 100.0
    except ZeroDivisionError:
        return 100.0


class LovePointImage(ui.ExpandedImageBox):
    FILE_PATH = "affect/"
    FILE_DICT = {
        0: FILE_PATH + "c1.png",
        1: FILE_PATH + "c2.png",
        2: FILE_PATH + "c2.png",
        3: FILE_PATH + "c3.png",
        4: FILE_PATH + "c4.png",
        5: FILE_PATH + "c5.png",
    }

    def __init__(self):
        ui.ExpandedImageBox.__init__(self)
        self.loverName = ""
        self.lovePoint = 0
        self.toolTip = uiToolTip.ToolTip(100)
        self.toolTip.HideToolTip()

    def __del__(self):
        ui.ExpandedImageBox.__del__(self)

    def SetLoverInfo(self, name, lovePoint):
        self.loverName = name
        self.lovePoint = lovePoint
        self.__Refresh()

    def OnUpdateLovePoint(self, lovePoint):
        self.lovePoint = lovePoint
        self.__Refresh()

    def __Refresh(self):
        self.lovePoint = max(0, self.lovePoint)
        self.lovePoint = min(100, self.lovePoint)

        if self.lovePoint == 0:
            loveGrade = 0
        else:
            loveGrade = _py2compat.div(self.lovePoint, 25) + 1

        if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            fileName = self.FILE_DICT.get(loveGrade, self.FILE_PATH + "0.png")
        else:
            fileName = self.FILE_DICT.get(loveGrade, self.FILE_PATH + "00.dds")

        try:
            self.LoadImage(fileName)
        except Exception:
            import dbg
            dbg.TraceError("LovePointImage.SetLoverInfo(lovePoint=%d) - LoadError %s" % (self.lovePoint, fileName))

        self.toolTip.ClearToolTip()
        self.toolTip.SetTitle(self.loverName)
        self.toolTip.AppendTextLine(localeInfo.AFF_LOVE_POINT % self.lovePoint)
        self.toolTip.ResizeToolTip()

    def OnMouseOverIn(self):
        if not app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            self.toolTip.ShowToolTip()
            return
        toolTip = _interfaceToolTip()
        if not toolTip:
            return
        toolTip.ClearToolTip()
        toolTip.AutoAppendNewTextLineResize(self.loverName, 0xFFE9E7D2)
        toolTip.AppendSpace(5)
        toolTip.AutoAppendNewTextLineResize(localeInfo.AFF_LOVE_POINT % self.lovePoint)
        toolTip.ShowToolTip()

    def OnMouseOverOut(self):
        if not app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            self.toolTip.HideToolTip()
            return
        _hideInterfaceToolTip()


_HORSE_FILES = {}
for _health, _files in enumerate((("h1", "h1", "h1", "h1"), ("h2", "h3", "h4", "h5"),
                                  ("h6", "h7", "h8", "h9"), ("h10", "h11", "h12", "h13"))):
    for _battery, _name in enumerate(_files):
        _HORSE_FILES[_health * 10 + _battery] = "affect/" + _name + ".png"


class HorseImage(ui.ExpandedImageBox):
    def __del__(self):
        ui.ExpandedImageBox.__del__(self)

    def __init__(self):
        ui.ExpandedImageBox.__init__(self)
        self.descriptions = []

    def __GetHorseGrade(self, level):
        if level == 0:
            return 0
        return _py2compat.div(level - 1, 10) + 1

    def SetState(self, level, health, battery):
        self.descriptions = []
        if level <= 0:
            return

        grade = self.__GetHorseGrade(level)
        if not 0 <= grade < len(localeInfo.LEVEL_LIST):
            return
        self.__AppendText(localeInfo.LEVEL_LIST[grade])

        if not 0 <= health < len(localeInfo.HEALTH_LIST):
            return
        if localeInfo.HEALTH_LIST[health]:
            self.__AppendText(localeInfo.HEALTH_LIST[health])

        if health > 0 and battery == 0:
            self.__AppendText(localeInfo.NEEFD_REST)

        fileName = _HORSE_FILES.get(health * 10 + battery)
        if fileName is None:
            return
        try:
            self.LoadImage(fileName)
        except Exception:
            pass

    def __AppendText(self, text):
        self.descriptions.append(text)

    def OnMouseOverIn(self):
        toolTip = _interfaceToolTip()
        if not toolTip:
            return
        toolTip.ClearToolTip()
        for text in self.descriptions:
            toolTip.AutoAppendNewTextLineResize(text)
        if self.descriptions:
            toolTip.ShowToolTip()

    def OnMouseOverOut(self):
        _hideInterfaceToolTip()


class AffectImage(ui.ExpandedImageBox):
    def __init__(self):
        ui.ExpandedImageBox.__init__(self)
        self.toolTipText = None
        self.isSkillAffect = False
        self.description = None
        self.endTime = 0
        self.affect = None
        self.isClocked = True
        if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            self.isCanRemove = False
            self.affectList = []

    def SetAffect(self, affect):
        self.affect = affect

    def GetAffect(self):
        return self.affect

    def SetDescription(self, description):
        self.description = description

    def SetDuration(self, duration):
        self.endTime = 0
        if duration > 0:
            self.endTime = app.GetGlobalTimeStamp() + duration

    if not app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
        def SetToolTipText(self, text, x=0, y=-19):
            if not self.toolTipText:
                textLine = ui.TextLine()
                textLine.SetParent(self)
                textLine.SetSize(0, 0)
                textLine.SetOutline()
                textLine.Hide()
                self.toolTipText = textLine

            self.toolTipText.SetText(text)
            w, h = self.toolTipText.GetTextSize()
            if localeInfo.IsARABIC():
                self.toolTipText.SetPosition(w + 20, y)
            else:
                self.toolTipText.SetPosition(max(0, x + _py2compat.div(self.GetWidth(), 2) - _py2compat.div(w, 2)), y)

        def UpdateAutoPotionDescription(self):
            percent = _autoPotionPercent(self.affect)
            self.SetToolTipText(self.description % percent, 0, 40)

        def SetClock(self, isClocked):
            self.isClocked = isClocked

        def UpdateDescription(self):
            if not self.isClocked:
                self.__UpdateDescription2()
                return
            if not self.description:
                return

            toolTip = self.description
            if self.endTime > 0:
                leftTime = localeInfo.SecondToDHM(self.endTime - app.GetGlobalTimeStamp())
                toolTip += " (%s : %s)" % (localeInfo.LEFT_TIME, leftTime)
            self.SetToolTipText(toolTip, 0, 40)

        def __UpdateDescription2(self):
            if not self.description:
                return
            self.SetToolTipText(self.description, 0, 40)

    if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
        __blockedAffects = (chr.AFFECT_POISON, chr.AFFECT_SLOW, chr.AFFECT_STUN)
        # Ends this far ahead stand for affects that never run out.
        __UNLIMITED_HORIZON = 4320000

        def FormatTime(self, seconds):
            if seconds <= 0:
                return "0s"
            s = seconds % 60
            m = _py2compat.div(seconds, 60)
            h = _py2compat.div(m, 60)
            m = m % 60
            d = _py2compat.div(h, 24)
            h = h % 24
            text = ""
            if d > 0:
                text += "{}d ".format(d)
            if h > 0:
                text += "{}h ".format(h)
            if m > 0:
                text += "{}m ".format(m)
            if s > 0:
                text += "{}s".format(s)
            return text

        def AddAffect(self, pointIdx, pointVal):
            pair = [pointIdx, pointVal]
            if pair not in self.affectList:
                self.affectList.append(pair)

        def RemoveAffect(self, pointIdx, pointVal):
            pair = [pointIdx, pointVal]
            if pair in self.affectList:
                self.affectList.remove(pair)

    def SetSkillAffectFlag(self, flag):
        self.isSkillAffect = flag

    def IsSkillAffect(self):
        return self.isSkillAffect

    if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
        def __AppendTimeLine(self, toolTip, seconds):
            toolTip.AppendSpace(5)
            toolTip.AutoAppendNewTextLineResize("|cffC5C7C4%s:|r %s" % (localeInfo.LEFT_TIME, self.FormatTime(seconds)),
                                                DISABLE_COLOR)

        def __AppendUnlimitedLine(self, toolTip):
            toolTip.AppendSpace(5)
            toolTip.AutoAppendNewTextLineResize("|cff95A693%s|r" % localeInfo.UNLIMITED, 0xFF95A693)

        def __AppendClosingLines(self, toolTip, number):
            if self.isCanRemove:
                toolTip.AppendSpace(7)
                toolTip.AutoAppendNewTextLineResize(localeInfo.AFFECTSHOWER_REMOVE_TEXT)
            if chr.IsGameMaster(player.GetMainCharacterIndex()):
                toolTip.AppendSpace(7)
                toolTip.AutoAppendNewTextLineResize("(Affect Index: %d)" % number)

        def __AppendBonusLines(self, toolTip, key, bonuses):
            itemToolTip = getattr(uiToolTip, "ItemToolTip", None)
            pointDict = getattr(itemToolTip, "POINT_DICT", {})
            try:
                for index, value in bonuses:
                    if index == 99:
                        toolTip.AutoAppendNewTextLineResize(localeInfo.TOOLTIP_APPLY_BLOCK2 % int(value), 0xFF95A693)
                    elif index != 0 and index in pointDict:
                        toolTip.AutoAppendNewTextLineResize(pointDict[index](value), 0xFF95A693)
            except Exception:
                import dbg
                dbg.TraceError("uiaffectshower %s error point desct" % key)

        def __ShowHarmfulStatus(self, affect):
            toolTip = _interfaceToolTip()
            if not toolTip:
                return
            toolTip.ClearToolTip()
            toolTip.AutoAppendNewTextLineResize(self.description, 0xFFE9E7D2)

            now = app.GetGlobalTimeStamp()
            if affect == chr.AFFECT_POISON:
                realAffect, endTime = 209, poison_time
            elif affect == chr.AFFECT_SLOW:
                realAffect, endTime = 211, slow_time
            else:
                realAffect, endTime = affect, 0

            if endTime > 0 and endTime - now < self.__UNLIMITED_HORIZON:
                self.__AppendTimeLine(toolTip, endTime - now)
            elif endTime > self.__UNLIMITED_HORIZON:
                self.__AppendUnlimitedLine(toolTip)
            self.__AppendClosingLines(toolTip, realAffect)
            toolTip.ShowToolTip()

    def OnMouseOverIn(self):
        if not app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            if self.toolTipText:
                self.toolTipText.Show()
            return

        global overInImage
        interface = constInfo.GetInterfaceInstance()
        if not interface:
            return

        affect = self.GetAffect()
        if affect in self.__blockedAffects:
            self.__ShowHarmfulStatus(affect)
            return

        toolTip = getattr(interface, "tooltipSkill" if self.IsSkillAffect() else "tooltipItem", None)
        if not toolTip:
            return

        toolTip.ClearToolTip()
        overInImage = weakref.ref(self)

        key = TypeToAffect(affect) if self.IsSkillAffect() else affect
        if key in (chr.NEW_AFFECT_AUTO_HP_RECOVERY, chr.NEW_AFFECT_AUTO_SP_RECOVERY):
            toolTip.AutoAppendNewTextLineResize(self.description % _autoPotionPercent(key), 0xFFC5C7C4)
            toolTip.ShowToolTip()
            return

        entry = affectDict.get(key, {})
        bonuses = entry.get("affect", [])
        end = entry.get("duration", 0)

        if self.description:
            toolTip.AutoAppendNewTextLineResize(self.description, 0xFFE9E7D2)
            if key != chr.NEW_AFFECT_POLYMORPH:
                self.__AppendBonusLines(toolTip, key, bonuses)

        now = app.GetGlobalTimeStamp()
        horizon = self.__UNLIMITED_HORIZON
        if self.endTime > 0 and self.endTime - now < horizon:
            self.__AppendTimeLine(toolTip, self.endTime - now)
        elif end > 0 and end - now < horizon:
            self.__AppendTimeLine(toolTip, end - now)
        elif self.endTime > horizon or end > horizon:
            self.__AppendUnlimitedLine(toolTip)

        self.__AppendClosingLines(toolTip, key)
        toolTip.ShowToolTip()

    def OnMouseOverOut(self):
        if not app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            if self.toolTipText:
                self.toolTipText.Hide()
            return

        global overInImage
        overInImage = None
        interface = constInfo.GetInterfaceInstance()
        if not interface:
            return
        for name in ("tooltipItem", "tooltipSkill"):
            toolTip = getattr(interface, name, None)
            if toolTip:
                toolTip.HideToolTip()


def _buildAffectDataDict(mallStart):
    """The text, icon, row and place in the row of every affect the row can show. Texts are
    read from the locale module now, as they read while the module loads."""
    renewal = app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER
    table = {}

    def add(key, textName, fileName, row, order):
        description = getattr(localeInfo, textName)
        table[key] = (description, fileName, row, order) if renewal else (description, fileName)

    skills = (
        (chr.AFFECT_GEOMGYEONG, "SKILL_GEOMGYEONG", "s1"), (chr.AFFECT_JEONGWI, "SKILL_JEONGWI", "s3"),
        (chr.AFFECT_CHEONGEUN, "SKILL_CHEONGEUN", "s2"), (chr.AFFECT_GYEONGGONG, "SKILL_GYEONGGONG", "s10"),
        (chr.AFFECT_EUNHYEONG, "SKILL_EUNHYEONG", "s11"), (chr.AFFECT_GWIGEOM, "SKILL_GWIGEOM", "s4"),
        (chr.AFFECT_GONGPO, "SKILL_GONGPO", "s6"), (chr.AFFECT_JUMAGAP, "SKILL_JUMAGAP", "s7"),
        (chr.AFFECT_HEUKSIN, "SKILL_HEUKSIN", "s8"), (chr.AFFECT_MUYEONG, "SKILL_MUYEONG", "s9"),
        (chr.AFFECT_HOSIN, "SKILL_HOSIN", "s14"), (chr.AFFECT_BOHO, "SKILL_BOHO", "s12"),
        (chr.AFFECT_GICHEON, "SKILL_GICHEON", "s13"), (chr.AFFECT_KWAESOK, "SKILL_KWAESOK", "s15"),
        (chr.AFFECT_JEUNGRYEOK, "SKILL_JEUNGRYEOK", "s16"), (chr.AFFECT_PABEOP, "SKILL_PABEOP", "s5"),
    )
    for order, (key, textName, fileName) in enumerate(skills, 1):
        add(key, textName, "affect/%s.png" % fileName, 4, order)
    if not renewal:
        add(chr.NEW_AFFECT_SKILL_BOOK_BONUS, "TOOLTIP_APPLY_SKILL_BOOK_BONUS", "affect/29.png", 0, 0)
        add(chr.NEW_AFFECT_SKILL_BOOK_NO_DELAY, "TOOLTIP_APPLY_SKILL_BOOK_NO_DELAY", "affect/28.png", 0, 0)
    add(chr.NEW_AFFECT_AUTO_HP_RECOVERY, "TOOLTIP_AUTO_POTION_REST", "affect/21.png", 2, 1)
    add(chr.NEW_AFFECT_AUTO_SP_RECOVERY, "TOOLTIP_AUTO_POTION_REST", "affect/20.png", 2, 2)
    malls = (
        (player.POINT_MAX_HP_PCT, "TOOLTIP_MAX_HP_PCT", "1"), (player.POINT_ATT_BONUS, "TOOLTIP_MALL_ATTBONUS_STATIC",
                                                               "2"),
        (player.POINT_MAX_SP_PCT, "TOOLTIP_MAX_SP_PCT", "3"), (player.POINT_MALL_DEFBONUS,
                                                               "TOOLTIP_MALL_DEFBONUS_STATIC", "4"),
        (player.POINT_PENETRATE_PCT, "TOOLTIP_APPLY_PENETRATE_PCT", "5"),
        (player.POINT_CRITICAL_PCT, "TOOLTIP_APPLY_CRITICAL_PCT", "6"),
    )
    for order, (point, textName, fileName) in enumerate(malls, 3):
        add(mallStart + point, textName, "affect/%s.png" % fileName, 2, order)

    def addAutoHunt():
        if app.QEL_ENABLE_AUTO_HUNT:
            add(chr.NEW_AFFECT_AUTO_HUNT, "NEW_AFFECT_AUTO_HUNT", "affect/54.png", 1, 3)

    def addPolymorph():
        add(chr.NEW_AFFECT_POLYMORPH, "POLYMORPH_AFFECT_TOOLTIP", "affect/24.png", 5, 9)

    def addBraveCape():
        if app.QEL_ENABLE_NEW_BRAVE_CAPE:
            add(chr.NEW_AFFECT_BRAVE_CAPE, "NEW_AFFECT_BRAVE_CAPE", "affect/23.png", 1, 4)

    def addPickup():
        if app.QEL_ENABLE_RENEWAL_PICKUP_AFFECT:
            add(chr.NEW_AFFECT_PICKUP_ENABLE, "NEW_AFFECT_PICKUP_ENABLE", "affect/26.png", 1, 1)
            add(chr.NEW_AFFECT_PICKUP_DEACTIVE, "NEW_AFFECT_PICKUP_DEACTIVE", "affect/26.png", 1, 1)

    def addPotions():
        if not app.QEL_ENABLE_AFFECT_POTION:
            return
        for name, fileName, row, order in (
                ("AFFECT_KIRMIZI_SEBNEM", "9", 3, 1), ("AFFECT_TURUNCU_SEBNEM", "10", 3, 2),
                ("AFFECT_SARI_SEBNEM", "14", 3, 3), ("AFFECT_YESIL_SEBNEM", "13", 3, 4),
                ("AFFECT_MAVI_SEBNEM", "11", 3, 5), ("AFFECT_BEYAZ_SEBNEM", "12", 3, 6),
                ("AFFECT_TATLI", "40", 5, 1), ("AFFECT_PUNC", "41", 5, 2), ("AFFECT_BILGELIK_IKSIRI", "39", 5, 3),
                ("AFFECT_YESIL_IKSIR", "8", 2, 9), ("AFFECT_MOR_IKSIR", "7", 2, 10),
                ("AFFECT_RUZGARIN_AYAKKABILARI", "19", 2, 0), ("AFFECT_IZGARA_HAVUZ_BALIGI", "42", 5, 4),
                ("AFFECT_IZGARA_CIN_LEVREGI", "43", 5, 5), ("AFFECT_IZGARA_KAYA_BALIGI", "44", 5, 6),
                ("AFFECT_IZGARA_GOLET_SALYANGOZU", "45", 5, 7), ("AFFECT_VAREK_SEBNEMI", "46", 3, 7),
                ("AFFECT_PATRON_SEBNEMI", "47", 3, 8), ("AFFECT_CANAVAR_SEBNEMI", "48", 3, 9),
                ("AFFECT_MINI_FARM_SEBNEMI", "49", 3, 10), ("AFFECT_FARM_SEBNEMI", "50", 3, 11),
                ("AFFECT_MEGA_FARM_SEBNEMI", "51", 3, 12), ("AFFECT_EFSANEVI_FARM_SEBNEMI", "52", 3, 13),
                ("AFFECT_SOGUTMA_IKSIRI", "53", 5, 8)):
            add(getattr(chr, name), name, "affect/%s.png" % fileName, row, order)

    def addGrills():
        for offset, name in enumerate(("AFFECT_IZGARA_SEVIMLI_BALIK", "AFFECT_IZGARA_PALAMUT", "AFFECT_IZGARA_KADIFE",
                                       "AFFECT_IZGARA_ALTIN_SUDAK", "AFFECT_IZGARA_YILAN_BASI", "AFFECT_IZGARA_KURBAGA",
                                       "AFFECT_IZGARA_KRAL_YENGECI", "AFFECT_IZGARA_YABBIE", "AFFECT_IZGARA_SAZAN",
                                       "AFFECT_IZGARA_OT_SAZANI", "AFFECT_IZGARA_ZARGANA", "AFFECT_IZGARA_HAMSI",
                                       "AFFECT_TECRUBE_YUZUGU")):
            add(2031 + offset, name, "affect/%d.png" % (58 + offset), 5, 9 + offset)

    def addSkillSwitches():
        if app.QEL_ENABLE_ATTRACT_RANGER:
            add(chr.AFFECT_CALL_ARCHER, "TOOLTIP_AFFECT_CALL_ARCHER", "affect/17.png", 1, 2)
        if app.QEL_ENABLE_UNLIMITED_SKILL:
            add(chr.AFFECT_UNLIMITED_SKILL, "TOOLTIP_AFFECT_UNLIMITED_SKILL", "affect/55.png", 4, 17)
        if app.QEL_ENABLE_TITLE_SYSTEM:
            add(chr.NEW_AFFECT_TITLE_SYSTEM, "TOOLTIP_AFFECT_TITLE_SYSTEM", "affect/57.png", 1, 5)

    if renewal:
        addAutoHunt()
        addPolymorph()
        addBraveCape()
        addPotions()
        addGrills()
        addSkillSwitches()
        addPickup()
        if (getattr(app, "ENABLE_TREASURE_HUNT", 0) and hasattr(chr, "AFFECT_INCREASE_REFINE_PCT")
                and hasattr(chr, "AFFECT_REFINE_FREE_MATERIAL")):
            refineIcon = "d:/quor vuva/ui/skill/common/affect/treasure_hunt_refine_buff.sub"
            add(chr.AFFECT_INCREASE_REFINE_PCT, "TOOLTIP_AFFECT_INCREASE_REFINE_PCT", refineIcon, 5, 22)
            add(chr.AFFECT_REFINE_FREE_MATERIAL, "TOOLTIP_AFFECT_REFINE_FREE_MATERIAL", refineIcon, 5, 23)
    else:
        addAutoHunt()
        addBraveCape()
        addPickup()
        addPotions()
        addGrills()
        addSkillSwitches()
        addPolymorph()
        if app.ENABLE_ZUBSHOP_RENEWAL and app.EXTEND_ZUBSHOP_ULTIMATE:
            add(chr.NEW_AFFECT_SEARCH_SHOP_PREMIUM, "ZUBSHOP_ULTIMATE_PREMIUM_AFFECT_DESCRIPTION", "affect/31.png", 0,
                0)
    return table


class AffectShower(ui.Window):
    MALL_DESC_IDX_START = 1000
    IMAGE_STEP = 28
    INFINITE_AFFECT_DURATION = 0x1FFFFFFF
    AFFECT_DATA_DICT = _buildAffectDataDict(MALL_DESC_IDX_START)

    # The server's affect types that stand for a character affect flag of the same name.
    __REAL_INDEX = {
        210: chr.AFFECT_STUN,
        201: chr.AFFECT_ATT_SPEED_POTION,
        200: chr.AFFECT_MOV_SPEED_POTION,
        208: chr.AFFECT_FISH_MIND,
    }
    __ROW_HEIGHT = 28
    __ROW_COUNT = 10

    def __init__(self):
        ui.Window.__init__(self)
        self.serverPlayTime = 0
        self.clientPlayTime = 0
        self.lastUpdateTime = 0
        self.affectImageDict = {}
        self.horseImage = None
        self.lovePointImage = None
        if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            self.removeAffectDialog = None
        if app.QEL_ENABLE_RENEWAL_PICKUP_AFFECT:
            self.pickupQuestionDialog = None
        if app.QEL_ENABLE_MULTI_FARM_BLOCK:
            self.farmStatusImage = None
            self.multiFarmBlockDialog = None
            self.farmStatus = 0
        if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            self.partyWindow = None
            global affectDict, overInImage
            affectDict = {}
            overInImage = None
        self.searchShopBoard = None
        self.SetPosition(10, 10)
        self.Show()

    if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
        def SetPartyWindow(self, partyWindow):
            self.partyWindow = partyWindow
            self.__NotifyPartyWindow()

        def __NotifyPartyWindow(self):
            if not self.partyWindow:
                return
            (x, y) = self.GetGlobalPosition()
            self.partyWindow.RelocateBelowAffectShower(y + self.GetHeight())

    def __del__(self):
        ui.Window.__del__(self)

    def ClearAllAffects(self):
        self.horseImage = None
        self.lovePointImage = None
        self.affectImageDict = {}
        self.__ArrangeImageList()

    def ClearAffects(self):
        self.__ArrangeImageList()

    if app.ENABLE_ZUBSHOP_RENEWAL and app.EXTEND_ZUBSHOP_ULTIMATE:
        def SetSearchShopBoard(self, board):
            self.searchShopBoard = board

    def __AffectKey(self, type, pointIdx):
        if type == chr.NEW_AFFECT_MALL:
            return self.MALL_DESC_IDX_START + pointIdx
        return type

    def BINARY_NEW_AddAffect(self, type, pointIdx, value, duration):
        global poison_time, slow_time
        if app.QEL_ENABLE_AUTO_HUNT and type == chr.NEW_AFFECT_AUTO_HUNT:
            if duration > 31536000:
                constInfo.OTO_AV_BITIS = -1
            else:
                constInfo.OTO_AV_BITIS = app.GetGlobalTimeStamp() + duration

        if not app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            print(("BINARY_NEW_AddAffect", type, pointIdx, value, duration))

        affect = self.__AffectKey(type, pointIdx)

        if affect == 209 and duration == 31:
            poison_time = duration + app.GetGlobalTimeStamp()
        elif affect == 211 and duration == 30:
            slow_time = duration + app.GetGlobalTimeStamp()

        if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            self.__RecordPoint(affect, pointIdx, value, duration)
            if type < 500 and not self.CheckRemoveAffect(type):
                return
        elif type < 500:
            return

        if app.QEL_ZUBSHOP_SEARCH_PREMIUM and app.EXTEND_ZUBSHOP_ULTIMATE:
            if type == chr.NEW_AFFECT_SEARCH_SHOP_PREMIUM:
                if self.searchShopBoard:
                    self.searchShopBoard.ActiveSortByPriceFeature()
                constInfo.premiumTicaretCami = 1

        if app.QEL_ENABLE_PVP_TOURNAMENT and type == 725:
            constInfo.PvPAffect = 1

        if affect in (209, 210, 211):
            return
        if affect in self.affectImageDict:
            return
        if affect not in self.AFFECT_DATA_DICT:
            return

        if affect in (chr.NEW_AFFECT_NO_DEATH_PENALTY, chr.NEW_AFFECT_SKILL_BOOK_BONUS, chr.NEW_AFFECT_AUTO_SP_RECOVERY,
                      chr.NEW_AFFECT_AUTO_HP_RECOVERY, chr.NEW_AFFECT_SKILL_BOOK_NO_DELAY):
            duration = 0

        affectData = self.AFFECT_DATA_DICT[affect]
        description = affectData[0]
        filename = affectData[1]
        autoPotions = (chr.NEW_AFFECT_AUTO_SP_RECOVERY, chr.NEW_AFFECT_AUTO_HP_RECOVERY)

        if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            if affect != chr.AFFECT_GWIGEOM and affect not in autoPotions and callable(description):
                description = description(float(value))
        else:
            if pointIdx in (player.POINT_MALL_ITEMBONUS, player.POINT_MALL_GOLDBONUS):
                value = 1 + float(value) / 100.0
            if affect not in autoPotions and callable(description):
                description = description(float(value))

        try:
            image = AffectImage()
            image.SetParent(self)
            image.LoadImage(filename)
            image.SetDescription(description)
            image.SetDuration(duration)
            image.SetAffect(affect)

            if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
                if self.CheckRemoveAffect(affect):
                    image.isCanRemove = True
                    if app.QEL_ENABLE_RENEWAL_PICKUP_AFFECT and affect in (chr.NEW_AFFECT_PICKUP_ENABLE,
                                                                           chr.NEW_AFFECT_PICKUP_DEACTIVE):
                        constInfo.auto_pickup_active = affect == chr.NEW_AFFECT_PICKUP_ENABLE
                        if constInfo.auto_pickup_refresh_callback:
                            constInfo.auto_pickup_refresh_callback()
                        image.SetEvent(ui.__mem_func__(self.__OnClickPickup), "mouse_click", affect)
                    else:
                        image.SetEvent(ui.__mem_func__(self.__OnClickAffect), "mouse_click", affect, description)
            else:
                if (affect in (chr.NEW_AFFECT_EXP_BONUS_EURO_FREE, chr.NEW_AFFECT_EXP_BONUS_EURO_FREE_UNDER_15)
                        or self.INFINITE_AFFECT_DURATION < duration):
                    image.SetClock(False)
                    image.UpdateDescription()
                elif affect in autoPotions:
                    image.UpdateAutoPotionDescription()
                else:
                    image.UpdateDescription()

            image.SetSkillAffectFlag(False)
            image.Show()
            self.affectImageDict[affect] = image
            self.__ArrangeImageList()
        except Exception as error:
            if not app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
                print(("except Aff affect ", error))

    def __RecordPoint(self, affect, pointIdx, value, duration):
        real = self.AffectToRealIndex(affect)
        entry = affectDict.get(real, {})
        points = entry.get("affect", [])
        maxDuration = entry.get("duration", 0)

        for pair in points:
            if pair[0] == pointIdx:
                pair[1] = value
                break
        else:
            points.append([pointIdx, value])

        endTime = app.GetGlobalTimeStamp() + duration
        if endTime > maxDuration:
            entry["duration"] = endTime
        entry["affect"] = points
        affectDict[real] = entry

    def BINARY_NEW_RemoveAffect(self, type, pointIdx):
        if app.QEL_ENABLE_AUTO_HUNT and type == chr.NEW_AFFECT_AUTO_HUNT:
            constInfo.OTO_AV_BITIS = 0

        affect = self.__AffectKey(type, pointIdx)

        if app.QEL_ZUBSHOP_SEARCH_PREMIUM and app.EXTEND_ZUBSHOP_ULTIMATE:
            if type == chr.NEW_AFFECT_SEARCH_SHOP_PREMIUM:
                if self.searchShopBoard:
                    self.searchShopBoard.DeactiveSortByPriceFeature()
                constInfo.premiumTicaretCami = 0
                interface = constInfo.GetInterfaceInstance()
                if interface:
                    interface.RefreshZubrakBoard()

        if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            entry = affectDict.get(self.AffectToRealIndex(affect), {})
            points = entry.get("affect", [])
            for pair in points:
                if pair[0] == pointIdx:
                    points.remove(pair)
                    break
        else:
            print("Remove Affect %s %s" % (type, pointIdx))

        self.__RemoveAffect(affect)
        self.__ArrangeImageList()

    def SetAffect(self, affect):
        self.__AppendAffect(affect)
        self.__ArrangeImageList()

    def ResetAffect(self, affect):
        if app.QEL_ENABLE_PVP_TOURNAMENT and affect == 725:
            constInfo.PvPAffect = 0
        self.__RemoveAffect(affect)
        self.__ArrangeImageList()

    def SetLoverInfo(self, name, lovePoint):
        if not SHOW_LOVE_POINT:
            return
        image = LovePointImage()
        image.SetParent(self)
        image.SetLoverInfo(name, lovePoint)
        self.lovePointImage = image
        self.__ArrangeImageList()

    def ShowLoverState(self):
        if self.lovePointImage:
            self.lovePointImage.Show()
            self.__ArrangeImageList()

    def HideLoverState(self):
        if self.lovePointImage:
            self.lovePointImage.Hide()
            self.__ArrangeImageList()

    def ClearLoverState(self):
        self.lovePointImage = None
        self.__ArrangeImageList()

    def OnUpdateLovePoint(self, lovePoint):
        if self.lovePointImage:
            self.lovePointImage.OnUpdateLovePoint(lovePoint)

    def SetHorseState(self, level, health, battery):
        if not SHOW_HORSE_STATE:
            return
        if level == 0:
            self.horseImage = None
        else:
            image = HorseImage()
            image.SetParent(self)
            image.SetState(level, health, battery)
            image.Show()
            self.horseImage = image
        self.__ArrangeImageList()

    def SetPlayTime(self, playTime):
        self.serverPlayTime = playTime
        self.clientPlayTime = app.GetTime()

    def __AppendAffect(self, affect):
        if affect in self.affectImageDict:
            return
        if affect not in self.AFFECT_DATA_DICT:
            return

        affectData = self.AFFECT_DATA_DICT[affect]
        name = affectData[0]
        filename = affectData[1]

        skillIndex = player.AffectIndexToSkillIndex(affect)
        if skillIndex != 0:
            name = skill.GetSkillName(skillIndex)

        image = AffectImage()
        image.SetParent(self)
        if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            image.SetSkillAffectFlag(True)
            image.SetAffect(affect)
            image.SetDescription(name)
            if self.CheckRemoveAffect(affect):
                image.isCanRemove = True
                image.SetEvent(ui.__mem_func__(self.__OnClickAffect), "mouse_click", affect, name)
        else:
            image.SetSkillAffectFlag(True)
            image.SetToolTipText(name, 0, 40)

        try:
            image.LoadImage(filename)
        except Exception:
            pass

        image.Show()
        self.affectImageDict[affect] = image

    def __RemoveAffect(self, affect):
        if affect not in self.affectImageDict:
            if not app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
                print("__RemoveAffect %s ( No Affect )" % affect)
            return
        if not app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            print("__RemoveAffect %s ( Affect )" % affect)
        del self.affectImageDict[affect]
        self.__ArrangeImageList()

    def get_idx(self, j):
        return j[0]

    def __ArrangeImageList(self):
        if not app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            self.__ArrangeImageLine()
            return

        rows = [[] for _ in range(self.__ROW_COUNT)]
        if app.QEL_ENABLE_MULTI_FARM_BLOCK and self.farmStatusImage:
            rows[0].append((0, self.farmStatusImage))
        if self.horseImage:
            rows[0].append((3, self.horseImage))
        if self.lovePointImage and self.lovePointImage.IsShow():
            rows[0].append((4, self.lovePointImage))

        # The map keeps its insertion order, so icons of equal order stay in order of arrival.
        for affect, image in self.affectImageDict.items():
            affectData = self.AFFECT_DATA_DICT.get(affect, ())
            if len(affectData) >= 4:
                group, order = affectData[2], affectData[3]
            else:
                group, order = 1, 0
            rows[group - 1].append((order, image))

        x = 0
        y = 0
        width = 0
        for row in rows:
            if len(row) > 1:
                row.sort(key=self.get_idx)
            for order, image in row:
                image.SetPosition(x, y)
                x += self.IMAGE_STEP
            width = max(width, x)
            x = 0
            if row:
                y += self.__ROW_HEIGHT

        self.SetSize(width, y)
        self.__NotifyPartyWindow()

    def __ArrangeImageLine(self):
        farmImage = self.farmStatusImage if app.QEL_ENABLE_MULTI_FARM_BLOCK else None
        count = len(self.affectImageDict)
        count += sum(1 for image in (self.lovePointImage, self.horseImage, farmImage) if image)
        self.SetSize(self.IMAGE_STEP * count, self.__ROW_HEIGHT)

        placed = []
        if farmImage:
            placed.append(farmImage)
        if self.lovePointImage and self.lovePointImage.IsShow():
            placed.append(self.lovePointImage)
        if self.horseImage:
            placed.append(self.horseImage)
        placed.extend(self.affectImageDict.values())
        for index, image in enumerate(placed):
            image.SetPosition(index * self.IMAGE_STEP, 0)

    def OnUpdate(self):
        try:
            if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER and chr.GetRace() in (0, 4):
                self.__RemoveAffect(chr.AFFECT_GWIGEOM)

            if app.GetGlobalTime() - self.lastUpdateTime > 500:
                self.lastUpdateTime = app.GetGlobalTime()
                if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
                    image = _liveOverInImage()
                    if image:
                        image.OnMouseOverIn()
                else:
                    for image in list(self.affectImageDict.values()):
                        if image.GetAffect() in (chr.NEW_AFFECT_AUTO_HP_RECOVERY, chr.NEW_AFFECT_AUTO_SP_RECOVERY):
                            image.UpdateAutoPotionDescription()
                        elif not image.IsSkillAffect():
                            image.UpdateDescription()
        except Exception as error:
            if not app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
                print("AffectShower::OnUpdate error : ", error)

    if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
        def AffectToRealIndex(self, affect):
            return self.__REAL_INDEX.get(affect, affect)

        def OnChangePickup(self, answer):
            if not self.pickupQuestionDialog:
                return
            if answer:
                net.SendChatPacket("/a9pdxfoql2qs")
            self.pickupQuestionDialog.Close()
            self.pickupQuestionDialog = None

        def __OnClickPickup(self, emptyArg, affect):
            if self.pickupQuestionDialog:
                self.pickupQuestionDialog.Close()
            dialog = uiCommon.QuestionDialog()
            if affect == chr.NEW_AFFECT_PICKUP_ENABLE:
                dialog.SetText(localeInfo.PICKUP_DEACTIVE_DIALOG)
            else:
                dialog.SetText(localeInfo.PICKUP_ACTIVE_DIALOG)
            dialog.SetAcceptEvent(_answerEvent(self.OnChangePickup, True))
            dialog.SetCancelEvent(_answerEvent(self.OnChangePickup, False))
            dialog.Open()
            self.pickupQuestionDialog = dialog

        def __OnClickAffect(self, arg, affect, name):
            self.removeAffectDialog = uiCommon.QuestionDialog()
            self.removeAffectDialog.SetText(localeInfo.AFFECT_REMOVE_QUESTION % name)
            self.removeAffectDialog.SetAcceptEvent(_answerEvent(self.OnCloseRemoveAffect, True))
            self.removeAffectDialog.SetCancelEvent(_answerEvent(self.OnCloseRemoveAffect, False))
            self.removeAffectDialog.affect = affect
            self.removeAffectDialog.Open()

        def OnCloseRemoveAffect(self, answer):
            if not self.removeAffectDialog:
                return
            if answer:
                net.SendChatPacket("/affect_del %d" % TypeToAffect(self.removeAffectDialog.affect))
            self.removeAffectDialog.Close()
            self.removeAffectDialog = None

        def CheckRemoveAffect(self, type):
            if type == chr.NEW_AFFECT_POLYMORPH:
                return True
            if 400 <= type <= 405:
                return True
            if app.QEL_ENABLE_RENEWAL_PICKUP_AFFECT and type in (chr.NEW_AFFECT_PICKUP_ENABLE,
                                                                 chr.NEW_AFFECT_PICKUP_DEACTIVE):
                return True
            return TypeToAffect(type) != type

    if app.QEL_ENABLE_MULTI_FARM_BLOCK:
        def SetMultiFarmPlayer(self, playerName):
            if self.farmStatusImage:
                self.farmStatusImage.players.append(playerName)

        def __OnClickMultiFarm(self, emptyArg):
            dialog = uiCommon.QuestionDialog()
            if self.farmStatus:
                dialog.SetText(localeInfo.MULTI_FARM_DEACTIVE_TEXT)
            else:
                dialog.SetText(localeInfo.MULTI_FARM_ACTIVE_TEXT)
            dialog.SetAcceptEvent(_answerEvent(self.OnCloseMultiFarm, True))
            dialog.SetCancelEvent(_answerEvent(self.OnCloseMultiFarm, False))
            dialog.Open()
            self.multiFarmBlockDialog = dialog

        def OnCloseMultiFarm(self, answer):
            if not self.multiFarmBlockDialog:
                return
            if answer:
                net.SendChatPacket("/multi_farm")
            self.multiFarmBlockDialog.Close()
            self.multiFarmBlockDialog = None

        def SetMultiFarmInfo(self, farmStatus):
            self.farmStatus = farmStatus
            image = MultiFarmImage()
            image.SetParent(self)
            image.SetMultiFarmInfo(farmStatus)
            image.SetEvent(ui.__mem_func__(self.__OnClickMultiFarm), "mouse_click")
            image.Show()
            self.farmStatusImage = image
            self.__ArrangeImageList()


if app.QEL_ENABLE_MULTI_FARM_BLOCK:
    class MultiFarmImage(ui.ExpandedImageBox):
        def __del__(self):
            ui.ExpandedImageBox.__del__(self)

        def Destroy(self):
            self.multiFarmStatus = 0
            self.players = []

        def __init__(self):
            ui.ExpandedImageBox.__init__(self)
            self.Destroy()

        def SetMultiFarmInfo(self, multiFarmStatus):
            self.multiFarmStatus = multiFarmStatus
            self.LoadImage("affect/16.png")

        def OnMouseOverIn(self):
            toolTip = _interfaceToolTip()
            if not toolTip:
                return
            toolTip.ClearToolTip()
            limit = localeInfo.MULTI_FARM_DROP_LIMIT % app.QEL_ENABLE_MULTI_FARM_BLOCK_COUNT
            toolTip.AutoAppendNewTextLineResize("|cffF1E6C0" + limit + "|r")
            toolTip.AppendSpace(5)
            toolTip.AutoAppendNewTextLineResize(localeInfo.MULTI_FARM_TEXT)
            if self.players:
                toolTip.AppendSpace(5)
                if len(self.players) == 1:
                    names = self.players[0]
                else:
                    names = "%s %s %s" % (", ".join(self.players[:-1]), localeInfo.MULTI_FARM_AND, self.players[-1])
                toolTip.AutoAppendNewTextLineResize("|cffE9E7D2" + names + "|r")
            toolTip.ShowToolTip()

        def OnMouseOverOut(self):
            _hideInterfaceToolTip()


if app.QEL_ENABLE_PREMIUM_AFFECT_HIDE:
    import systemSetting
    import uiScriptLocale

    def _AffectHideTxt(key, varsayilan):
        for module in (uiScriptLocale, localeInfo):
            text = getattr(module, key, None)
            if text and text != key:
                return text
        return varsayilan

    class AffectHideButton(ui.Window):
        BTN_W = 17
        BTN_H = 15

        __LOOKS = {
            True: ("hidecostume/button_show_0.tga", "hidecostume/button_show_1.tga", "hidecostume/button_show_0.tga",
                   "AFFECT_HIDE_BUTTON_HIDE", "Etkileri Gizle"),
            False: ("hidecostume/button_hide_0.tga", "hidecostume/button_hide_1.tga", "hidecostume/button_hide_0.tga",
                    "AFFECT_HIDE_BUTTON_SHOW", "Etkileri Goster"),
        }

        def __init__(self):
            ui.Window.__init__(self)
            self.SetSize(self.BTN_W, self.BTN_H)
            self.SetPosition(0, 0)
            self.btn = ui.Button()
            self.btn.SetParent(self)
            self.btn.SetPosition(0, 0)
            self.btn.SetEvent(ui.__mem_func__(self.__OnToggle))
            self.btn.Show()
            self.lastState = None
            self.Refresh()
            self.Show()

        def __del__(self):
            ui.Window.__del__(self)

        def OnUpdate(self):
            if systemSetting.IsEnablePremiumAffect() != self.lastState:
                self.Refresh()

        def Destroy(self):
            self.btn = None

        def Refresh(self):
            self.lastState = systemSetting.IsEnablePremiumAffect()
            if not self.btn:
                return
            up, over, down, key, fallback = self.__LOOKS[bool(self.lastState)]
            self.btn.SetUpVisual(up)
            self.btn.SetOverVisual(over)
            self.btn.SetDownVisual(down)
            self.btn.SetToolTipText(_AffectHideTxt(key, fallback))

        def __OnToggle(self):
            if systemSetting.IsEnablePremiumAffect():
                systemSetting.SetPremiumAffect(0)
            else:
                systemSetting.SetPremiumAffect(1)
            self.Refresh()
