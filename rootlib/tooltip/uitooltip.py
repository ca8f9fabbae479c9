"""The tooltip board every hint box of the client is made of: text lines, gaps and separators
stacked from top to bottom on a thin board in the top-most layer, which follows the pointer or
stands at an anchor. The item and skill tooltips derive from it."""
import dbg
import player
import item
import grp
import wndMgr
import skill
import shop
import exchange
import grpText
import safebox
import localeInfo
import app
import uiScriptLocale
import background
import nonplayer
if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
    import uirendertarget
import chr
import pack
import ui
import mouseModule
import constInfo
if app.ENABLE_ZUBSHOP_RENEWAL:
    import zubshop
from constInfo import Emoji
if app.ENABLE_ACCE_COSTUME_SYSTEM:
    import acce

import rootlib

_py2compat = rootlib.moduleImport("_py2compat")

# The item and skill tooltips' fragments read these through their own imports; the module binds
# them for the modules that reach them through it.
_IMPORTED_ONLY = (dbg, player, item, skill, shop, exchange, safebox, uiScriptLocale, background, nonplayer, pack,
                  mouseModule, constInfo, Emoji)
if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
    _IMPORTED_ONLY += (uirendertarget,)
if app.ENABLE_ZUBSHOP_RENEWAL:
    _IMPORTED_ONLY += (zubshop,)
if app.ENABLE_ACCE_COSTUME_SYSTEM:
    _IMPORTED_ONLY += (acce,)

WARP_SCROLLS = [22011, 22000, 22010]

DESC_DEFAULT_MAX_COLS = 35
DESC_WESTERN_MAX_COLS = 40
DESC_WESTERN_MAX_WIDTH = 220

if app.QEL_ENABLE_AFFECT_POTION:
    QEL_AFFECT_EXTRA_BONUSES_TOOLTIP = {
        chr.AFFECT_TATLI: ((63, 5), (8, 10)),
        chr.AFFECT_PUNC: ((63, 5), (8, 10)),
        chr.AFFECT_MINI_FARM_SEBNEMI: ((119, 10), (120, 10)),
        chr.AFFECT_FARM_SEBNEMI: ((119, 25), (120, 25)),
        chr.AFFECT_MEGA_FARM_SEBNEMI: ((119, 35), (120, 35)),
        chr.AFFECT_EFSANEVI_FARM_SEBNEMI: ((119, 75), (125, 15)),
    }

# How far the board stays from the pointer, and the band at the bottom of the screen in which
# it goes above the pointer instead.
_POINTER_GAP_BELOW = 40
_POINTER_GAP_ABOVE = 30
_BOTTOM_BAND = 300
_PREVIEW_GAP = 5


def chop(n):
    return float(_py2compat.round_half_away(n - 0.5, 1))


def SplitDescription(desc, limit):
    # Lengths count code-page bytes, as the engine's text limits do.
    length = _py2compat.byte_length
    total_tokens = desc.split()
    line_tokens = []
    line_len = 0
    lines = []
    for token in total_tokens:
        if "|" in token:
            sep_pos = token.find("|")
            line_tokens.append(token[:sep_pos])

            lines.append(" ".join(line_tokens))
            line_len = length(token[sep_pos + 1:])
            line_tokens = [token[sep_pos + 1:]]
        else:
            line_len += length(token)
            if len(line_tokens) + line_len > limit:
                lines.append(" ".join(line_tokens))
                line_len = length(token)
                line_tokens = [token]
            else:
                line_tokens.append(token)

    if line_tokens:
        lines.append(" ".join(line_tokens))

    return lines


class ToolTip(ui.ThinBoard):
    TOOL_TIP_WIDTH = 220
    TOOL_TIP_HEIGHT = 10

    TEXT_LINE_HEIGHT = 17

    TITLE_COLOR = grp.GenerateColor(0.9490, 0.9058, 0.7568, 1.0)
    SPECIAL_TITLE_COLOR = grp.GenerateColor(1.0, 0.7843, 0.0, 1.0)
    NORMAL_COLOR = grp.GenerateColor(0.7607, 0.7607, 0.7607, 1.0)
    FONT_COLOR = grp.GenerateColor(0.7607, 0.7607, 0.7607, 1.0)
    PRICE_COLOR = 0xffFFB96D

    HIGH_PRICE_COLOR = SPECIAL_TITLE_COLOR
    MIDDLE_PRICE_COLOR = grp.GenerateColor(0.85, 0.85, 0.85, 1.0)
    LOW_PRICE_COLOR = grp.GenerateColor(0.7, 0.7, 0.7, 1.0)

    ENABLE_COLOR = grp.GenerateColor(0.7607, 0.7607, 0.7607, 1.0)
    DISABLE_COLOR = grp.GenerateColor(0.9, 0.4745, 0.4627, 1.0)

    RED_COLOR = 0xffe62200
    LIGHT_BLUE_COLOR = 0xff00ddfa
    GREEN_COLOR = 0xff04e000
    ORANGE_COLOR = 0xfff5b800
    YELLOW_COLOR = 0xfff4f30a
    WHITE_COLOR = 0xfffefefe
    PURPLE_COLOR = 0xffd611be
    BLUE_COLOR = 0xff524fff
    TURQUOISE_COLOR = 0xff00e5ff

    NEGATIVE_COLOR = grp.GenerateColor(0.9, 0.4745, 0.4627, 1.0)
    POSITIVE_COLOR = grp.GenerateColor(0.5411, 0.7254, 0.5568, 1.0)
    SPECIAL_POSITIVE_COLOR = grp.GenerateColor(0.6911, 0.8754, 0.7068, 1.0)
    SPECIAL_POSITIVE_COLOR2 = grp.GenerateColor(0.8824, 0.9804, 0.8824, 1.0)
    SPECIAL_POSITIVE_COLOR5 = grp.GenerateColor(0.7824, 0.9004, 0.8024, 1.0)
    PVM_DAMAGE_COLOR = grp.GenerateColor(0.5294, 0.8078, 0.9804, 1.0)

    CONDITION_COLOR = 0xffBEB47D
    CAN_LEVEL_UP_COLOR = 0xff8EC292
    CANNOT_LEVEL_UP_COLOR = DISABLE_COLOR
    NEED_SKILL_POINT_COLOR = 0xff9A9CDB

    CHANGELOOK_TITLE_COLOR = grp.GenerateColor(0.7607, 0.7607, 0.7607, 1.0)
    CHANGELOOK_ITEMNAME_COLOR = grp.GenerateColor(0.9490, 0.9058, 0.7568, 1.0)

    def __init__(self, width=TOOL_TIP_WIDTH, isPickable=False):
        ui.ThinBoard.__init__(self, "TOP_MOST")

        if not isPickable:
            self.AddFlag("not_pick")
        self.AddFlag("float")

        self.followFlag = True
        self.toolTipWidth = width

        self.xPos = -1
        self.yPos = -1

        self.defFontName = localeInfo.UI_DEF_FONT
        if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
            self.isRenderTargetShow = False
            self.renderTargetPreview = None
            self.renderTargetPreviewFrame = None
        self.ClearToolTip()

    def __del__(self):
        ui.ThinBoard.__del__(self)

    def ClearToolTip(self):
        self.toolTipHeight = 12
        if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
            if self.renderTargetPreview:
                self.renderTargetPreview.Hide()
            if self.renderTargetPreviewFrame:
                self.renderTargetPreviewFrame.Hide()
            self.isRenderTargetShow = False
        self.childrenList = []

    def SetFollow(self, flag):
        self.followFlag = flag

    def SetDefaultFontName(self, fontName):
        self.defFontName = fontName

    def __HalfWidth(self):
        return self.toolTipWidth // 2

    def __NewTextLine(self, text, color):
        textLine = ui.TextLine()
        textLine.SetParent(self)
        textLine.SetFontName(self.defFontName)
        textLine.SetPackedFontColor(color)
        textLine.SetText(text)
        textLine.SetOutline()
        textLine.SetFeather(False)
        return textLine

    def __PlaceTextLine(self, textLine, centerAlign):
        if centerAlign:
            textLine.SetPosition(self.__HalfWidth(), self.toolTipHeight)
            textLine.SetHorizontalAlignCenter()
        else:
            textLine.SetPosition(10, self.toolTipHeight)

    def AppendTextLine(self, text, color=FONT_COLOR, centerAlign=True, show=True):
        textLine = self.__NewTextLine(text, color)
        if show:
            textLine.Show()
        self.__PlaceTextLine(textLine, centerAlign)

        self.childrenList.append(textLine)
        self.toolTipHeight += self.TEXT_LINE_HEIGHT
        self.ResizeToolTip()
        return textLine

    def AutoAppendTextLine(self, text, color=FONT_COLOR, centerAlign=True, show=True):
        textLine = self.__NewTextLine(text, color)
        if show:
            textLine.Show()
        self.childrenList.append(textLine)

        (textWidth, textHeight) = textLine.GetTextSize()
        textWidth += 40
        textHeight += 5
        if self.toolTipWidth < textWidth:
            self.toolTipWidth = textWidth

        self.__PlaceTextLine(textLine, centerAlign)
        self.toolTipHeight += textHeight
        return textLine

    def AutoAppendNewTextLineResize(self, text, color=FONT_COLOR, centerAlign=True, newWidth=False):
        textLine = self.__NewTextLine(text, color)
        textLine.Show()

        (textWidth, textHeight) = textLine.GetTextSize()
        textWidth += 30
        if self.toolTipWidth < textWidth and not newWidth:
            self.toolTipWidth = textWidth
        if newWidth:
            self.toolTipWidth = textWidth

        self.__PlaceTextLine(textLine, centerAlign)
        self.childrenList.append(textLine)
        self.toolTipHeight += self.TEXT_LINE_HEIGHT
        self.AlignHorizonalCenter()
        return textLine

    def SetTitle(self, name):
        self.AppendTextLine(name, self.TITLE_COLOR)

    def AppendSpace(self, size):
        self.toolTipHeight += size
        self.ResizeToolTip()

    def AppendHorizontalLine(self):
        for i in range(2):
            horizontalLine = ui.Line()
            horizontalLine.SetParent(self)
            horizontalLine.SetPosition(0, self.toolTipHeight + 3 + i)
            horizontalLine.SetWindowHorizontalAlignCenter()
            horizontalLine.SetSize(150, 0)
            horizontalLine.Show()
            if 0 == i:
                horizontalLine.SetColor(0xff555555)
            else:
                horizontalLine.SetColor(0xff000000)
            self.childrenList.append(horizontalLine)

        self.toolTipHeight += 11
        self.ResizeToolTip()

    def AlignHorizonalCenter(self):
        for child in self.childrenList:
            (x, y) = child.GetLocalPosition()
            child.SetPosition(self.__HalfWidth(), y)
        self.ResizeToolTip()

    def ResizeToolTip(self):
        self.SetSize(self.toolTipWidth, self.TOOL_TIP_HEIGHT + self.toolTipHeight)

    def SetThinBoardSize(self, width, height=12):
        self.toolTipWidth = width
        self.toolTipHeight = height

    def GetLimitTextLineColor(self, curValue, limitValue):
        if curValue < limitValue:
            return self.DISABLE_COLOR
        return self.ENABLE_COLOR

    def GetChangeTextLineColor(self, value, isSpecial=False):
        if value > 0:
            if isSpecial:
                return self.SPECIAL_POSITIVE_COLOR
            return self.POSITIVE_COLOR
        if 0 == value:
            return self.NORMAL_COLOR
        return self.NEGATIVE_COLOR

    def AppendDescription(self, desc, limit, color=FONT_COLOR):
        if localeInfo.IsEUROPE():
            self.__AppendDescription_WesternLanguage(desc, color)
        else:
            self.__AppendDescription_EasternLanguage(desc, limit, color)

    def __AppendDescription_EasternLanguage(self, description, characterLimitation, color=FONT_COLOR):
        length = len(description)
        if 0 == length:
            return

        lineCount = grpText.GetSplitingTextLineCount(description, characterLimitation)
        for i in range(lineCount):
            if 0 == i:
                self.AppendSpace(5)
            self.AppendTextLine(grpText.GetSplitingTextLine(description, characterLimitation, i), color)

    def __AppendDescription_WesternLanguage(self, desc, color=FONT_COLOR):
        lines = SplitDescription(desc, DESC_WESTERN_MAX_COLS)
        if not lines:
            return

        self.AppendSpace(5)
        for line in lines:
            self.AppendTextLine(line, color)

    def SetToolTipPosition(self, x=-1, y=-1):
        self.xPos = x
        self.yPos = y

    def ShowToolTip(self):
        self.SetTop()
        self.Show()
        self.OnUpdate()

    def HideToolTip(self):
        self.Hide()
        if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP and self.isRenderTargetShow:
            self.ClearToolTip()

    def OnUpdate(self):
        if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP and self.renderTargetPreviewFrame:
            self.renderTargetPreviewFrame.SetPosition(-(self.renderTargetPreviewFrame.GetWidth() + _PREVIEW_GAP), 0)

        if not self.followFlag:
            return

        width = self.GetWidth()
        height = self.toolTipHeight
        halfWidth = width // 2
        screenWidth = wndMgr.GetScreenWidth()
        screenHeight = wndMgr.GetScreenHeight()

        if -1 == self.xPos and -1 == self.yPos:
            (mouseX, mouseY) = wndMgr.GetMousePosition()
            if mouseY < screenHeight - _BOTTOM_BAND:
                y = mouseY + _POINTER_GAP_BELOW
            else:
                y = mouseY - height - _POINTER_GAP_ABOVE
            x = mouseX - halfWidth
        else:
            x = self.xPos - halfWidth
            y = self.yPos - height

        x = max(x, 0)
        y = max(y, 0)
        x = min(x + halfWidth, screenWidth - halfWidth) - halfWidth
        y = min(y + self.GetHeight(), screenHeight) - self.GetHeight()

        parentWindow = self.GetParentProxy()
        if parentWindow:
            (gx, gy) = parentWindow.GetGlobalPosition()
            x -= gx
            y -= gy

        self.SetPosition(x, y)


# The item tooltip lives in its own fragment, which needs the board above.
import _uitooltip_item  # noqa: E402

ItemToolTip = _uitooltip_item.ItemToolTip
HyperlinkItemToolTip = _uitooltip_item.HyperlinkItemToolTip

# The skill tooltip lives in its own file; it derives from ToolTip above.
import _uitooltip_skill  # noqa: E402

SkillToolTip = _uitooltip_skill.SkillToolTip
