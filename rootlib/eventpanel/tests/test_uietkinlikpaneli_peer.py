"""The game master's event panel against the protocol peer: the account logs in at the peer's
game server through the real network layer, and what the panel sends arrives byte for byte: the
click on the panel's quest letter, the panel command as the quest's input line, and the chat
command that disconnects a player whose ban the server confirmed."""
import contextlib
import unittest

import sysdialogfixture as sx
from peerfixture import chat, leaveSelection, startSelection, text

import uietkinlikpaneli as panel


def setUpModule():
    global _peer, _contexts
    _contexts = contextlib.ExitStack()
    sx.startDevice()
    _contexts.enter_context(sx.pictures())
    _peer = startSelection(_contexts)


def tearDownModule():
    leaveSelection()
    _contexts.close()
    sx.stopDevice()


def letterClick(index):
    """The quest-button record: header, then the letter index with bit 31 set."""
    return bytes((66,)) + ((index + 2147483648) & 0xFFFFFFFF).to_bytes(4, "little")


def questInput(line):
    """The quest input record: header, then the text in its 65-byte field."""
    return bytes((30,)) + text(line, 65)


class PanelPeerCase(unittest.TestCase):
    def tearDown(self):
        panel.Kapat()
        self.assertEqual(_peer.nothingMore(), [])


class PanelPeerTest(PanelPeerCase):
    def setUp(self):
        panel.Kapat()
        panel._bekleyen = None

    def test_a_panel_command_goes_out_as_a_letter_click_then_the_input_line(self):
        panel.IndexAyarla("7")
        self.assertTrue(panel.KomutGonder("DBLISTE"))
        self.assertEqual(_peer.next(), letterClick(7))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput("DBLISTE"))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput("PANEL"))

    def test_f10_sends_nothing_before_the_letter_index_and_panel_after_it(self):
        panel.Kisayol()
        self.assertEqual(_peer.nothingMore(), [])
        panel.IndexAyarla("12")
        panel.Kisayol()
        self.assertEqual(_peer.next(), letterClick(12))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput("PANEL"))

    def test_a_confirmed_ban_disconnects_the_player_once(self):
        panel._BanAdi("Kotu_1")
        panel.Mesaj("ban_kalici")
        panel.Mesaj("ban_kalici")
        self.assertEqual(_peer.next(), chat("/dc Kotu_1"))

    def test_calendar_commands_queued_while_busy_go_out_one_by_one(self):
        panel.IndexAyarla("3")
        self.assertEqual(panel._TkGonder("TKLISTE", None), "gitti")
        self.assertEqual(panel._TkGonder("TKGUN 7:1", None, True), "sirada")
        self.assertEqual(_peer.next(), letterClick(3))
        panel.KomutIstendi()
        panel._TkKuyruk()
        self.assertEqual(_peer.next(), questInput("TKLISTE"))
        self.assertEqual(_peer.next(), letterClick(3))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput("TKGUN 7:1"))


def press(window, tab, label, button, *texts):
    """Types the texts into the row's boxes and runs the row's button, as its click does."""
    i = [n for n, row in enumerate(window.sekmeler[tab][1]) if row[0] == label][0]
    for box, value in zip(window.girdiler[tab][i], texts):
        box.SetText(value)
    window.Calistir(tab, i, button)


class CommandWindowPeerTest(PanelPeerCase):
    def setUp(self):
        panel.Kapat()
        panel._bekleyen = None

    def test_game_master_commands_go_out_as_chat_lines(self):
        window = panel._Pencere("gm")
        window.Open()
        press(window, 0, "Seviyem", 0, "007")
        press(window, 1, "Işınlan", 0, "100", "-200")
        press(window, 6, "Binek 1", 1, "50")
        press(window, 3, "Bakım", 0, "300", "900")
        window.OnayEvet()
        self.assertEqual(_peer.next(), chat("/level 7"))
        self.assertEqual(_peer.next(), chat("/goto 100 -200"))
        self.assertEqual(_peer.next(), chat("/bot_binek 20101 50"))
        self.assertEqual(_peer.next(), chat("/start_maintenance 300 900"))

    def test_player_and_announcement_commands(self):
        players = panel._Pencere("oyuncu")
        players.Open()
        players.adYazi.SetText("Kotu_1")
        press(players, 0, "Sustur", 1, "30")
        players.Gonder("/who")
        notices = panel._Pencere("duyuru")
        notices.Open()
        press(notices, 0, "Harita duyurusu", 0, "Boss 5 dakika sonra")
        self.assertEqual(_peer.next(), chat("/block_chat Kotu_1 0"))
        self.assertEqual(_peer.next(), chat("/who"))
        self.assertEqual(_peer.next(), chat("/notice_map Boss 5 dakika sonra"))

    def test_a_ban_goes_through_the_channel_then_disconnects_the_player(self):
        panel.IndexAyarla("9")
        players = panel._Pencere("oyuncu")
        players.Open()
        players.adYazi.SetText("Kotu_1")
        press(players, 0, "Ban", 0, "0")
        players.OnayEvet()
        self.assertEqual(_peer.next(), letterClick(9))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput("BAN Kotu_1 0"))
        panel.Mesaj("ban_kalici")
        self.assertEqual(_peer.next(), chat("/dc Kotu_1"))


class WorldBossPeerTest(PanelPeerCase):
    def setUp(self):
        panel.Kapat()
        panel._bekleyen = None
        panel.IndexAyarla("5")

    def test_the_menu_entry_asks_for_the_list_and_a_save_sends_the_settings(self):
        panel.PencereAc("dboss")
        self.assertEqual(_peer.next(), letterClick(5))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput("DBLISTE"))
        window = panel._pencereler["dboss"]
        window.Kapa(1)
        self.assertEqual(_peer.next(), letterClick(5))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput("DBAYAR 9317 0 0 22 0 100000000 3 30"))

    def test_the_fugitive_window_asks_for_its_list_and_spawns_now(self):
        panel.PencereAc("kacak")
        self.assertEqual(_peer.next(), letterClick(5))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput("KCLISTE"))
        window = panel._pencereler["kacak"]
        window.s["adet"].SetText("2")
        window.SimdiCikar()
        self.assertEqual(_peer.next(), letterClick(5))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput("KCSIMDI 0 2"))

    def test_the_rate_room_asks_for_its_state_and_saves(self):
        panel.PencereAc("bereket")
        self.assertEqual(_peer.next(), letterClick(5))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput("BRLISTE"))
        panel._pencereler["bereket"].Kapa()
        self.assertEqual(_peer.next(), letterClick(5))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput("BRAYAR 0 24 10 0"))

    def test_the_event_window_asks_for_the_states_starts_and_ends_an_event(self):
        panel.PencereAc("etkinlik")
        self.assertEqual(_peer.next(), letterClick(5))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput("DURUM"))
        window = panel._pencereler["etkinlik"]
        window.Sec("exp")
        window.oranYazi.SetText("50")
        window.Baslat()
        self.assertEqual(_peer.next(), letterClick(5))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput("AC exp 60 50 0"))
        window.BitirSor()
        window.BitirOnay()
        self.assertEqual(_peer.next(), letterClick(5))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput("KAPAT exp"))


class FugitivePlacesPeerTest(PanelPeerCase):
    def test_the_list_request_and_the_go_command_are_chat_lines(self):
        panel._KacakYerAc(None)
        panel.KacakYerSatir("17", "63", "500", "600", "300")
        panel.KacakYerSon("1")
        panel._pencereler["kacakyer"].Git(0)
        self.assertEqual(_peer.next(), chat("/kacak nerede panel"))
        self.assertEqual(_peer.next(), chat("/kacak git 17"))


class ArenaPeerTest(PanelPeerCase):
    def setUp(self):
        panel.Kapat()
        panel._bekleyen = None
        panel.IndexAyarla("5")

    def test_the_arena_window_speaks_in_chat_commands_and_opens_through_the_channel(self):
        panel.PencereAc("arena")
        window = panel._pencereler["arena"]
        window.kadroYazi.SetText("5")
        window.KadroKaydet()
        window.MacSor()
        window.SoruEvet()
        self.assertEqual(_peer.next(), chat("/ff_gm panel"))
        self.assertEqual(_peer.next(), chat("/ff_gm kadro 5"))
        self.assertEqual(_peer.next(), chat("/ff_gm baslat"))
        window.Baslat()
        self.assertEqual(_peer.next(), letterClick(5))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput("AC arena 60 1 105"))


class CalendarPeerTest(PanelPeerCase):
    def setUp(self):
        panel.Kapat()
        panel._bekleyen = None
        panel.IndexAyarla("5")
        # Thursday, 1 October 2026, 12:00 server time.
        stamp = panel._GunSayisi(2026, 10, 1) * 86400 + 12 * 3600
        context = sx.overridden(panel.app, GetGlobalTimeStamp=lambda: stamp)
        context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)

    def answered(self, command):
        self.assertEqual(_peer.next(), letterClick(5))
        panel.KomutIstendi()
        self.assertEqual(_peer.next(), questInput(command))

    def test_the_calendar_asks_plans_and_cancels_through_the_channel(self):
        panel.PencereAc("takvim")
        self.answered("TKLISTE")
        window = panel._pencereler["takvim"]
        for key, value in (("bas", "05.10"), ("bit", "07.10"), ("saat", "14:00 20:00"), ("sure", "90")):
            window.s[key].SetText(value)
        window.Planla()
        self.answered("TKEKLE balik 0 0 20261005 20261007 0 840,1200 90")
        panel.TakvimSlot(*"57:1 exp 100 0 0 1200 90 05.10-07.10 3 0 0 0 0 0 0 127".split())
        panel.TakvimSlot(*"-12 drop 27001 0 10 1200 90 05.10-05.10 1 0 0 1 0 30 0 0".split())
        panel.TakvimSlotSon()
        window.Iptal(1)
        window.IptalEvet()
        self.answered("TKSIL 12")
        window.Iptal(0)
        window.IptalEvet()
        self.answered("TKIPTAL 57:1")

    def test_the_day_window_asks_for_the_days_and_deletes_one(self):
        panel.TakvimSlot(*"57:1 exp 100 0 0 1200 90 05.10-07.10 3 0 0 0 0 0 0 127".split())
        panel.TakvimSlotSon()
        calendar = panel._Pencere("takvim")
        calendar.Open()
        calendar.Gunler(0)
        self.answered("TKGUN 57:1")
        panel.TakvimGun(*"31 2026_10_05 2 0 0 - -".split())
        panel.TakvimGunSon("57:1", "x", "0")
        window = panel._pencereler["takvimgun"]
        window.Sil(0)
        window.Sil(0)
        self.answered("TKSIL 31")


class Clock(object):
    def __init__(self):
        self.now = 100.0

    def GetTime(self):
        return self.now


class VillagePeerTest(PanelPeerCase):
    def test_the_village_window_loads_saves_prices_and_rewards_in_chat_lines(self):
        clock = Clock()
        with sx.overridden(panel, app=clock):
            panel.PencereAc("leyla")
            window = panel._pencereler["leyla"]
            window.stdYazi.SetText("5000")
            window.hizYazi.SetText("8000")
            window.FiyatKaydet()
            panel.LeylaTahta(*["27001,5"] * 25)
            for turn in range(1, 11):
                panel.LeylaTur(str(turn), "27001,%d,100" % turn)
            panel.LeylaSon()
            with sx.overridden(panel, _LeylaEsya=lambda vnum: ("Potion", "icon/item/27001.tga", True)):
                window.OdulKaydetSor()
            window.OdulKaydetOnay()
            for _ in range(12):
                window.OnUpdate()
                clock.now += 0.3
        self.assertEqual(_peer.next(), chat("/leyla panel"))
        self.assertEqual(_peer.next(), chat("/leyla fiyat 5000 8000"))
        self.assertEqual(_peer.next(), chat("/leyla tahta 0 " + " ".join(["27001,5"] * 25)))
        for turn in range(1, 11):
            self.assertEqual(_peer.next(), chat("/leyla tur %d 27001,%d,100" % (turn, turn)))
        self.assertEqual(_peer.next(), chat("/leyla kaydet"))


if __name__ == "__main__":
    unittest.main()
