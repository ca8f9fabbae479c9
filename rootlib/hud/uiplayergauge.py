"""The small health bar under the main character's name tag: shown while the health is below
half (or always while names are shown), lime while the character is poisoned."""
import ui
import player
import chr
import textTail
import constInfo

if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
    import chrmgr


class PlayerGauge(ui.Gauge):
    def __init__(self, parent):
        ui.Gauge.__init__(self)
        self.SetParent(parent)
        self.AddFlag("not_pick")
        self.MakeGauge(100, "red")

        self.curHP = 0
        self.maxHP = 0
        self.showAlways = False

    def __del__(self):
        ui.Gauge.__del__(self)

    def RefreshGauge(self):
        self.curHP = player.GetStatus(player.HP)
        self.maxHP = player.GetStatus(player.MAX_HP)

        if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
            if chrmgr.HasAffectByVID(player.GetMainCharacterIndex(), chr.AFFECT_POISON):
                self.SetGaugeColor("lime")
            else:
                self.SetGaugeColor("red")

        self.SetPercentage(self.curHP, self.maxHP)

        half = self.maxHP // 2
        if self.showAlways:
            self.Show()
        elif self.IsShow():
            if self.curHP > half:
                self.Hide()
        elif self.curHP < half:
            self.OnUpdate()
            self.Show()

    def EnableShowAlways(self):
        self.showAlways = True
        self.RefreshGauge()

    def DisableShowAlways(self):
        self.showAlways = False
        self.RefreshGauge()

    def Hide(self):
        self.SetPosition(-100, -100)
        ui.Gauge.Hide(self)

    def OnUpdate(self):
        playerIndex = player.GetMainCharacterIndex()
        (x, y, z) = textTail.GetPosition(playerIndex)
        isChat = textTail.IsChat(playerIndex)
        self.SetPosition(int(x - self.GetWidth() // 2), int(y + 5) + isChat * 17)
