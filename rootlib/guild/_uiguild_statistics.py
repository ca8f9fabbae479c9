"""The guild statistics windows.

A fragment of uiguild: uiguild imports it where these names stood and re-exports every one, so
scripts import them through uiguild; its classes keep uiguild as their module. Its code reaches the
engine modules and every name of uiguild through uiguild, so that a test that replaces one there is
seen here too.
"""
import uiguild


if uiguild.app.QEL_ENABLE_GUILD_STATISTICS:
    class GuildWarScoreRankTable(uiguild.ui.ScriptWindow):
        __module__ = "uiguild"

        MIN_SCROLLBAR_LIST = 12
        ENTRY_START_Y = 34
        ENTRY_HEIGHT = 22

        def __init__(self):
            uiguild.ui.ScriptWindow.__init__(self)
            self.rankEntriesDict = {}
            self.rankEntryPos = self.ENTRY_START_Y
            self.orderPos = 0
            self.last_send_net_packet_time = 0
            self.scrollbar = None
            self.board = None
            self.__LoadDialog()

        def __del__(self):
            uiguild.ui.ScriptWindow.__del__(self)

        def __LoadDialog(self):
            try:
                uiguild.ui.PythonScriptLoader().LoadScriptFile(self, "uiscript/guildwarscoreranktable.py")
            except Exception:
                uiguild.exception.Abort("GuildWarScoreRankTable.__LoadDialog - LoadScript")
            try:
                self.board = self.GetChild("Board")
            except Exception:
                uiguild.exception.Abort("GuildWarScoreRankTable.__LoadDialog - BindObject")
            scrollbar = uiguild.ui.ScrollBarBrown()
            scrollbar.SetParent(self)
            scrollbar.SetPosition(self.GetWidth() - 20, 10)
            scrollbar.SetScrollBarSize(self.MIN_SCROLLBAR_LIST * self.ENTRY_HEIGHT + 22)
            scrollbar.SetScrollEvent(self.__OnScroll)
            scrollbar.Hide()
            self.scrollbar = scrollbar

        def Open(self):
            uiguild.GUILD_WAR_SCORE_TABLE_GAME_REQUEST = True
            self.SetCenterPosition()
            self.SetTop()
            self.Show()
            uiguild.net.SendChatPacket("/lonca_istatistik")

        def OnUpdate(self):
            if not uiguild.GUILD_WAR_SCORE_TABLE_GAME_REQUEST:
                return
            if self.last_send_net_packet_time + 3 < uiguild.app.GetTime():
                uiguild.net.SendChatPacket("/lonca_istatistik")
                self.last_send_net_packet_time = uiguild.app.GetTime()

        def Close(self):
            for entry in self.rankEntriesDict.values():
                entry.Hide()
            self.Hide()

        def Destroy(self):
            uiguild.GUILD_WAR_SCORE_TABLE_GAME_REQUEST = False
            self.ClearEntries()
            self.ClearDictionary()
            self.Hide()

        def OnPressEscapeKey(self):
            self.Close()
            return True

        def ClearEntries(self):
            self.rankEntriesDict = {}
            self.rankEntryPos = self.ENTRY_START_Y
            self.orderPos = 0

        def RefreshScroll(self):
            if len(self.rankEntriesDict) > self.MIN_SCROLLBAR_LIST:
                self.scrollbar.Show()
            else:
                self.scrollbar.Hide()
            for i, rank in enumerate(sorted(self.rankEntriesDict)):
                entry = self.rankEntriesDict[rank]
                if self.orderPos <= i < self.orderPos + self.MIN_SCROLLBAR_LIST:
                    entry.SetPosition(10, self.ENTRY_START_Y + (i - self.orderPos) * self.ENTRY_HEIGHT)
                    entry.Show()
                else:
                    entry.Hide()

        def __OnScroll(self):
            count = len(self.rankEntriesDict)
            if count > self.MIN_SCROLLBAR_LIST:
                self.orderPos = int(self.scrollbar.GetPos() * (count - self.MIN_SCROLLBAR_LIST))
            else:
                self.orderPos = 0
            self.RefreshScroll()

        def OnMouseWheel(self, nLen):
            if not self.scrollbar or not self.scrollbar.IsShow():
                return False
            if nLen > 0:
                self.scrollbar.OnUp()
            else:
                self.scrollbar.OnDown()
            return True

        def UpdateRankEntry(self, rank, race, name, kill, death, asist, damage, selfCharacter):
            if selfCharacter:
                for entry in self.rankEntriesDict.values():
                    if entry.playerName == name:
                        entry.SetData(rank, race, name, kill, death, asist, damage)
                return
            if rank == 0:
                self.ClearEntries()
            rank = int(rank)
            if rank in self.rankEntriesDict:
                self.rankEntriesDict[rank].SetData(rank, race, name, kill, death, asist, damage)
            elif rank == 250:
                return
            else:
                entry = uiguild.GuildWarScoreRankTableEntry()
                entry.SetParent(self)
                entry.SetData(rank, race, name, kill, death, asist, damage)
                entry.SetPosition(10, self.rankEntryPos)
                self.rankEntryPos += self.ENTRY_HEIGHT
                self.rankEntriesDict[rank] = entry
            self.RefreshScroll()

    class GuildWarScoreRankTableEntry(uiguild.ui.ScriptWindow):
        __module__ = "uiguild"

        FACE_IMAGE_DICT = {
            0: "icon/emoji/warrior_m.tga", 1: "icon/emoji/warrior_m.tga",
            2: "icon/emoji/assassin_w.tga", 3: "icon/emoji/assassin_w.tga",
            4: "icon/emoji/sura_m.tga", 5: "icon/emoji/sura_m.tga",
            6: "icon/emoji/shaman_w.tga", 7: "icon/emoji/shaman_w.tga",
        }
        _OWN_COLOR = 0xFFF4F30A

        def __init__(self):
            uiguild.ui.ScriptWindow.__init__(self)
            self.playerName = ""
            self.__LoadDialog()

        def __del__(self):
            uiguild.ui.ScriptWindow.__del__(self)

        def __LoadDialog(self):
            try:
                uiguild.ui.PythonScriptLoader().LoadScriptFile(self, "uiscript/guildwarscoreranktablentry.py")
            except Exception:
                uiguild.exception.Abort("GuildWarScoreRankTableEntry.__LoadDialog - LoadScript")
            try:
                self.rankText = self.GetChild("rank_text")
                self.nameText = self.GetChild("name_text")
                self.killText = self.GetChild("kill_text")
                self.deathText = self.GetChild("death_text")
                self.asistText = self.GetChild("asist_text")
                self.damageText = self.GetChild("damage_text")
                self.kdaText = self.GetChild("kda_text")
                self.characterIcon = self.GetChild("character_icon")
            except Exception:
                uiguild.exception.Abort("GuildWarScoreRankTableEntry.__LoadDialog - BindObject")

        def CalculateKDA(self, kill, death, asist):
            if death == 0:
                return float(2 * kill + asist)
            return float(2 * kill + asist) / float(death)

        def SetData(self, rank, race, name, kill, death, asist, damage):
            self.playerName = name
            self.rankText.SetText("%d." % (rank + 1))
            self.nameText.SetText(name)
            self.killText.SetText(str(kill))
            self.deathText.SetText(str(death))
            self.asistText.SetText(str(asist))
            self.damageText.SetText(uiguild.DamageNumberToString(damage))
            self.kdaText.SetText("%.1f" % self.CalculateKDA(kill, death, asist))
            if race in self.FACE_IMAGE_DICT:
                self.characterIcon.LoadImage(self.FACE_IMAGE_DICT[race])
            if name == uiguild.player.GetName():
                for text in (self.nameText, self.killText, self.deathText, self.asistText):
                    text.SetPackedFontColor(self._OWN_COLOR)
