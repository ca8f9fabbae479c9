"""The game master's event panel without a server: the command channel's busy period, time-out
and quest-window hiding, the window registry and its placement beside the main menu, the main
menu's two levels, the server messages, and the calendar's data handlers and command queue."""
import unittest

import sysdialogfixture as sx
from sysdialogfixture import overridden

import uietkinlikpaneli as panel

_STATE = ("_idx", "_bekleyen", "_gonderildi", "_gizle_bitis", "_son_komut", "_mesaj_pencere", "_ban_adi",
          "_takvim", "_takvim_gelen", "_takvim_gun", "_takvim_gun_gelen", "_takvim_saat", "_takvim_gun_saat",
          "_takvim_gun_plan", "_takvim_gun_sonraki", "_leyla", "_leyla_tahta", "_leyla_tur", "_leyla_esya", "_arena",
          "_durum", "_dboss", "_dboss_yollanan", "_kacak", "_kacak_yollanan", "_bereket", "_bereket_saat",
          "_kacak_yer", "_kacak_yer_gelen", "_kacak_yer_saat", "_girdi", "_bonus_tip")


def setUpModule():
    sx.startDevice()
    global _pictures
    _pictures = sx.pictures()
    _pictures.__enter__()


def tearDownModule():
    _pictures.__exit__(None, None, None)
    sx.stopDevice()


class Clock(object):
    """The client clock as app.GetTime gives it; everything else is the real module's."""

    def __init__(self, real):
        self.real = real
        self.now = 100.0

    def GetTime(self):
        return self.now

    def __getattr__(self, name):
        return getattr(self.real, name)


class Event(object):
    def __init__(self):
        self.clicked = []
        self.cleared = []

    def QuestButtonClick(self, value):
        self.clicked.append(value)

    def ClearEventSet(self, idx):
        self.cleared.append(idx)


class Net(sx.Net):
    def __init__(self):
        sx.Net.__init__(self)
        self.inputs = []

    def SendQuestInputStringPacket(self, text):
        self.inputs.append(text)


class Window(object):
    """A panel window as the handlers see it: shown or not, its status line and its refreshes."""

    def __init__(self, shown=True):
        self.shown = shown
        self.texts = []
        self.refreshes = 0
        self.filled = 0
        self.slot = None

    def IsShow(self):
        return self.shown

    def MesajYaz(self, text, colour=None):
        self.texts.append((text, colour))
        self.sonMesaj = text

    def YenileIste(self):
        self.refreshes += 1

    def ListeDoldur(self):
        self.filled += 1

    Doldur = ListeDoldur

    def Temizle(self):
        self.shown = False

    def __getattr__(self, name):
        # Any other window method the handlers call is written down with its arguments.
        if name.startswith("__"):
            raise AttributeError(name)
        calls = self.__dict__.setdefault("calls", [])
        return lambda *args: calls.append((name,) + args)


class PanelFixture(unittest.TestCase):
    def setUp(self):
        saved = {name: getattr(panel, name) for name in _STATE}
        for name, value in saved.items():
            if isinstance(value, (list, dict)):
                setattr(panel, name, type(value)())
        self.addCleanup(lambda: [setattr(panel, name, value) for name, value in saved.items()])
        self.addCleanup(panel._pencereler.clear)
        self.addCleanup(lambda: panel._tk_kuyruk.__delitem__(slice(None)))
        self.clock = Clock(panel.app)
        self.event = Event()
        self.net = Net()
        self.chat = sx.Chat()
        self.errors = []
        context = overridden(panel, app=self.clock, event=self.event, net=self.net, chat=self.chat)
        context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)
        context = overridden(panel.dbg, TraceError=self.errors.append)
        context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)
        panel.Kapat()
        panel._bekleyen = None
        panel._son_komut = ""

    def chatTexts(self):
        return [text for _, text in self.chat.lines]


# The panel's window classes with their methods in the order the classes define them.
WINDOW_METHODS = (
    ("AnaMenu", "__init__ __Kur Sec Geri Open Close Temizle OnPressEscapeKey"),
    ("EtkinlikPenceresi", "__init__ __KartKur SekmeSec KartTikla Sec __GirdiSakla __AyarKur __AyarDurum KartYenile "
                          "HizliSure BonusDegistir Baslat BitirSor BitirOnay BitirVazgec Yenile EskiPanel MesajYaz "
                          "Open Close Temizle OnPressEscapeKey OnUpdate"),
    ("DunyaBossPenceresi", "__init__ __BlokKur Doldur GunDegistir Ac Kapa Kaydet __Kaydet MesajYaz Open Close "
                           "Temizle OnPressEscapeKey OnUpdate"),
    ("KacakPenceresi", "__init__ Doldur HaritaYaz HaritaKaydir Ac Kapa Kaydet __Kaydet Nerede SimdiCikar MesajYaz "
                       "Open Close Temizle OnPressEscapeKey OnUpdate"),
    ("KacakYerPenceresi", "__init__ Doldur Git Yenile MesajYaz Open Close Temizle OnPressEscapeKey OnUpdate"),
    ("TakvimPenceresi", "__init__ Doldur Onizle OnizlemeYaz ListeDoldur Kaydir GunKaydir BonusKaydir Sayfa Planla "
                        "_Plan Gunler Iptal IptalEvet IptalHayir Yenile YenileIste MesajYaz Open Close Temizle "
                        "OnPressEscapeKey OnUpdate"),
    ("TakvimGunPenceresi", "__init__ SlotAyarla _Liste Doldur Sayfa Sil Yenile YenileIste MesajYaz Open Close "
                           "Temizle OnPressEscapeKey OnUpdate"),
    ("BereketPenceresi", "__init__ Doldur Sayac Ac Kapa Kaydet __Kaydet SimdiDegistir YenileIste MesajYaz Open Close "
                         "Temizle OnPressEscapeKey OnUpdate"),
    ("KomutPenceresi", "__init__ __VarekSatiri __Boy __SatirKur SekmeSec Calistir __Yolla __Temizle __Onayla "
                       "OnayEvet OnayHayir Gonder MesajYaz Open Close Temizle OnPressEscapeKey OnUpdate"),
    ("LeylaPenceresi", "__init__ Yukle SunucudanGeldi Tamam Hata FiyatKaydet __SayfaSayisi __SayfaOku __SayfaDoldur "
                       "__AdGuncelle BolumDegistir SayfaDegistir __Kontrol OdulKaydetSor OdulKaydetOnay "
                       "OdulKaydetVazgec MesajYaz Open Close Temizle OnPressEscapeKey OnUpdate"),
    ("ArenaPenceresi", "__init__ Yukle SonraYenile SunucudanGeldi Baslat BitirSor KadroKaydet FarkKaydet SinirKaydet "
                       "MacSor MacBitirSor __Sor SoruEvet SoruHayir MesajYaz Open Close Temizle OnPressEscapeKey "
                       "OnUpdate"),
)


class SkeletonTest(PanelFixture):
    def test_each_window_class_defines_its_methods_in_order(self):
        for className, methods in WINDOW_METHODS:
            cls = getattr(panel, className)
            own = [name.replace("_" + className, "", 1) if name.startswith("_" + className + "__") else name
                   for name, value in vars(cls).items() if callable(value)]
            with self.subTest(cls=className):
                self.assertEqual([name for name in own if name in methods.split()], methods.split())

    def test_the_board_only_adjusts_its_title_and_every_window_closes_on_escape(self):
        self.assertEqual([name for name in vars(panel._Pano105) if not name.startswith("__")], ["SetTitleName"])
        panel._bonus_tip = [1]
        for key in ("menu", "etkinlik", "dboss", "kacak", "kacakyer", "bereket", "takvim", "takvimgun", "leyla",
                    "arena", "gm", "oyuncu", "duyuru"):
            with self.subTest(key=key):
                window = panel._Pencere(key)
                window.Open()
                self.assertIs(window.OnPressEscapeKey(), True)
                self.assertFalse(window.IsShow())


class ChannelTest(PanelFixture):
    def test_without_a_letter_index_every_request_is_refused_in_the_window(self):
        window = Window()
        self.assertFalse(panel.KomutGonder("DBLISTE", window))
        self.assertEqual(window.texts, [(panel.MESAJLAR["mektup"], None)])
        self.assertEqual(self.event.clicked, [])

    def test_the_letter_is_clicked_with_bit_31_set_and_the_input_carries_the_command(self):
        panel.IndexAyarla("7")
        self.assertTrue(panel.KomutGonder("DBLISTE"))
        self.assertEqual(self.event.clicked, [-2147483641])
        panel.KomutIstendi()
        self.assertEqual(self.net.inputs, ["DBLISTE"])
        self.assertEqual(panel._son_komut, "DBLISTE")
        panel.KomutIstendi()
        self.assertEqual(self.net.inputs, ["DBLISTE", "PANEL"])

    def test_a_letter_index_that_is_no_integer_leaves_the_index_alone(self):
        panel.IndexAyarla(" 7 ")
        for word in ("seven", "1_0", "7.0", ""):
            with self.subTest(word=word):
                panel.IndexAyarla(word)
                self.assertEqual(panel._idx, 7)
        self.assertEqual(len(self.errors), 4)

    def test_busy_period_and_time_out(self):
        panel.IndexAyarla("3")
        first, second = Window(), Window()
        self.assertTrue(panel.KomutGonder("DBLISTE", first))
        self.clock.now += 2.0
        self.assertFalse(panel.KomutGonder("KCLISTE", second))
        self.assertEqual(second.texts, [(panel.MESAJLAR["bekle"], None)])
        self.assertEqual(panel._bekleyen, "DBLISTE")
        self.clock.now += 3.0
        panel.ZamanAsimi()
        self.assertEqual(panel._bekleyen, "DBLISTE")
        self.assertTrue(panel.KomutGonder("KCLISTE", second))
        self.assertEqual(panel._bekleyen, "KCLISTE")
        self.clock.now += 5.1
        panel.ZamanAsimi()
        self.assertIsNone(panel._bekleyen)
        self.assertEqual(second.texts[-1], (panel.MESAJLAR["cevapsiz"], None))

    def test_quest_windows_are_swallowed_until_the_exchange_ends_or_ten_seconds_pass(self):
        panel.IndexAyarla("3")
        panel.KomutGonder("DURUM")
        panel.KomutIstendi()
        self.clock.now += 9.0
        self.assertTrue(panel.PencereYut(4))
        self.assertEqual(self.event.cleared, [4])
        panel.KomutBitti()
        self.assertFalse(panel.PencereYut(5))
        panel.KomutIstendi()
        self.clock.now += 10.0
        self.assertFalse(panel.PencereYut(6))
        self.assertEqual(self.event.cleared, [4])

    def test_status_texts_go_to_the_chat_when_no_panel_window_is_shown(self):
        panel._Yaz(panel.MESAJLAR["cevapsiz"])
        self.assertEqual(self.chat.lines, [(self.chat.CHAT_TYPE_INFO, panel.MESAJLAR["cevapsiz"])])

    def test_event_definitions_are_found_by_code(self):
        self.assertEqual(panel._Tanim("futbol")[3], "50096")
        self.assertIsNone(panel._Tanim("yok"))
        self.assertEqual([e[0] for e in panel.TAKVIM_ETKINLIKLERI],
                         ["balik", "lolipop", "futbol", "ayisigi", "bulmaca", "okey", "altigen", "varek2x", "boss2x",
                          "exp", "drop", "bonus", "leyla", "arena", "kacak"])
        self.assertEqual(panel._TakvimTanim("drop"), ("drop", "Drop (Varek)", ("Şans", "%", 1, 100, False), "esya"))
        self.assertIsNone(panel._TakvimTanim("ox"))

    def test_numbers_are_read_tolerantly(self):
        cases = (("12.9", 0, 12), ("-3.7", 0, -3), ("1e3", 0, 1000), ("abc", -1, -1), ("", 0, 0), (None, 5, 5),
                 ("12,5", 9, 9), (" 4 ", 0, 4), ("inf", 2, 2), ("1_0", 3, 3), ("1_0.5", 3, 3))
        for text, default, value in cases:
            with self.subTest(text=text):
                self.assertEqual(panel._Sayi(text, default), value)


class MessageTest(PanelFixture):
    def test_a_ban_reply_disconnects_the_banned_player_once(self):
        panel._BanAdi("Kotu")
        panel.Mesaj("ban_sureli")
        panel.Mesaj("ban_sureli")
        self.assertEqual(self.net.texts(), ["/dc Kotu"])
        self.assertEqual(self.chatTexts(), [panel.MESAJLAR["ban_sureli"]] * 2)

    def test_an_error_reply_forgets_the_ban_name(self):
        panel._BanAdi("Kotu")
        panel.Mesaj("hata_oyuncu")
        panel.Mesaj("ban_kalici")
        self.assertEqual(self.net.texts(), [])

    def test_an_unknown_key_is_shown_as_it_came(self):
        panel.Mesaj("yeni_bir_sey")
        self.assertEqual(self.chatTexts(), ["yeni_bir_sey"])

    def test_refresh_requests_follow_the_message(self):
        plans, runs, rates = Window(shown=True), Window(shown=False), Window(shown=False)
        panel._pencereler.update(takvim=plans, takvimgun=runs, bereket=rates)
        panel.Mesaj("takvim_silindi")
        panel.Mesaj("bereket_degisti")
        self.assertEqual((plans.refreshes, runs.refreshes, rates.refreshes), (1, 0, 1))


class RegistryAndMenuTest(PanelFixture):
    def test_f10_asks_for_the_panel_and_the_server_answer_opens_the_menu(self):
        panel.Kisayol()
        self.assertEqual(self.event.clicked, [])
        panel.IndexAyarla("5")
        panel.Kisayol()
        panel.KomutIstendi()
        self.assertEqual(self.net.inputs, ["PANEL"])
        self.assertNotIn("menu", panel._pencereler)
        panel.Goster()
        menu = panel._pencereler["menu"]
        self.assertTrue(menu.IsShow())
        panel.Kisayol()
        self.assertFalse(menu.IsShow())

    def test_the_menu_is_placed_to_leave_room_for_a_panel_window(self):
        cases = ((1024, 768, (134, 114)), (1280, 720, (262, 90)), (1280, 560, (262, 20)))
        for width, height, position in cases:
            with self.subTest(width=width, height=height):
                with overridden(panel.wndMgr, GetScreenWidth=lambda: width, GetScreenHeight=lambda: height):
                    panel.AnaMenuAc()
                menu = panel._pencereler["menu"]
                self.assertEqual(menu.GetGlobalPosition(), position)
                menu.Close()

    def test_the_menu_walks_its_two_levels(self):
        menu = panel._Pencere("menu")
        self.assertIs(panel._Pencere("menu"), menu)
        self.assertEqual(menu.GetHeight(), 166)
        x, y = menu.GetGlobalPosition()
        menu.Sec("etkinlikler")
        self.assertEqual((menu.GetHeight(), menu.GetGlobalPosition()), (476, (x, y)))
        menu.Open()
        menu.Sec("gmislem")
        self.assertEqual(menu.GetHeight(), 260)
        menu.Close()
        menu.Open()
        self.assertEqual((menu.grup, menu.GetHeight()), (None, 166))
        self.assertTrue(menu.OnPressEscapeKey())
        self.assertFalse(menu.IsShow())

    def test_description_lines_are_centred_under_their_buttons(self):
        menu = panel._Pencere("menu")
        buttons = [p for p in menu.parcalar if isinstance(p, panel._Dugme105)]
        lines = [p for p in menu.parcalar if isinstance(p, panel._Yazi105)]
        self.assertEqual(len(buttons), 2)
        for button, line in zip(buttons, lines):
            self.assertEqual(line.GetLocalPosition()[1], button.GetLocalPosition()[1] + 28)
            self.assertEqual(button.GetLocalPosition()[0], (270 - button.GetWidth()) // 2)

    def test_close_of_the_game_phase_drops_every_window_and_the_channel(self):
        panel.IndexAyarla("5")
        panel._BanAdi("Kotu")
        menu = panel._Pencere("menu")
        panel.Kapat()
        self.assertEqual(panel._pencereler, {})
        self.assertFalse(menu.IsShow())
        self.assertEqual((panel._idx, panel._ban_adi, panel._gizle_bitis), (None, None, 0.0))


class CalendarTest(PanelFixture):
    ROW = ("12:3", "exp", "20", "0", "0", "840", "60", "05.10-06.10", "5", "1", "0", "0", "0", "0", "600", "127")

    def test_plan_rows_become_the_list_at_its_end(self):
        window = Window()
        window.sonMesaj = panel.MESAJLAR["gonderildi"]
        panel._pencereler["takvim"] = window
        panel.TakvimSlot(*self.ROW)
        panel.TakvimSlot(*(("-7",) + self.ROW[1:] + ("extra",)))
        panel.TakvimSlot(*self.ROW[:15])
        self.assertEqual(panel._takvim, [])
        panel.TakvimSlotSon()
        self.assertEqual([row[0] for row in panel._takvim], ["12:3", -7])
        self.assertEqual(panel._takvim[0][1:8], ("exp", 20, 0, 0, 840, 60, "05.10-06.10"))
        self.assertEqual(panel._takvim_gelen, [])
        self.assertEqual((window.filled, window.texts[-1][0]), (1, panel.MESAJLAR["guncellendi"]))
        panel.TakvimSlotSon()
        self.assertEqual(panel._takvim, [])

    def test_rows_of_a_list_that_never_ends_are_capped_and_dropped_on_close(self):
        for _ in range(panel._TAKVIM_SATIR_SINIRI + 5):
            panel.TakvimSlot(*self.ROW)
            panel.TakvimGun("1", "a", "2", "0", "0", "-", "-")
        self.assertEqual(len(panel._takvim_gelen), panel._TAKVIM_SATIR_SINIRI)
        self.assertEqual(len(panel._takvim_gun_gelen), panel._TAKVIM_SATIR_SINIRI)
        self.assertEqual(len(self.errors), 10)
        panel.Kapat()
        panel.TakvimSlotSon()
        panel.TakvimGunSon()
        self.assertEqual((panel._takvim, panel._takvim_gun), ([], []))

    def test_plan_results(self):
        window = Window()
        window.sonSaatAdet = 2
        panel._pencereler["takvim"] = window
        panel.TakvimTamam("5", "12", "05.10_20:00")
        self.assertEqual(window.texts[-1], ("Plan kuruldu: 5 etkinlik, ilk 05.10 20:00", panel.YESIL))
        self.assertEqual((window.yeniPlan, window.refreshes), (12, 1))
        window.sonSaatAdet = 1
        panel.TakvimTamam("1", "13", "x")
        self.assertEqual(window.texts[-1][0], "Plan kuruldu: 1 gün, ilk x")
        panel.TakvimTamam("0", "gecmis")
        self.assertEqual(window.texts[-1], (panel.MESAJLAR["takvim_gecmis"], panel.TURUNCU))
        window.shown = False
        panel.TakvimTamam()
        panel.TakvimTamam("0", "nedir")
        self.assertEqual(self.chatTexts(), [panel.MESAJLAR["takvim_hata"]] * 2)

    def test_a_cancellation_refreshes_the_day_window_of_that_plan_only(self):
        plans, runs = Window(), Window()
        runs.slot = ("7:1",)
        panel._pencereler.update(takvim=plans, takvimgun=runs)
        panel.TakvimIptal("7:1", "3", "1")
        self.assertEqual(plans.texts[-1], ("İptal edildi: 3 gün silindi, açık olan kapandı.", panel.YESIL))
        panel.TakvimIptal("8:1", "2", "0")
        self.assertEqual(plans.texts[-1][0], "İptal edildi: 2 gün silindi.")
        self.assertEqual((plans.refreshes, runs.refreshes), (2, 1))

    def test_run_list_end_counts_the_states_and_sets_the_refresh(self):
        runs = Window()
        panel._pencereler["takvimgun"] = runs
        for state in ("0", "0", "2", "3", "4"):
            panel.TakvimGun("1", "05.10_20:00_21:00", "2", state, "0", "-", "-")
        panel.TakvimGunSon("7:1", "x", "600")
        self.assertEqual(runs.texts[-1], ("5 gün: 2 yapıldı, 2 bekliyor, 1 AÇILMADI.", panel.TURUNCU))
        self.assertEqual((panel._takvim_gun_plan, runs.otoYenile), ("7:1", self.clock.now + 625))
        panel.TakvimGun("1", "a", "2", "0", "0", "-", "-")
        panel.TakvimGunSon("7:1", "x", "21600")
        self.assertEqual(runs.texts[-1], ("1 gün: 0 yapıldı, 1 bekliyor.", panel.SARI))
        self.assertEqual(runs.otoYenile, 0.0)

    def test_the_queue_waits_for_the_channel_and_sends_oldest_first(self):
        panel.IndexAyarla("3")
        first, second = Window(), Window()
        self.assertEqual(panel._TkGonder("TKLISTE", first), "gitti")
        self.assertEqual(panel._TkGonder("TKGUN 7:1", first), "sirada")
        self.assertEqual(panel._TkGonder("TKGUN 7:1", first), "sirada")
        self.assertEqual(panel._TkGonder("TKGUN 7:1", second, True), "sirada")
        self.assertEqual(len(panel._tk_kuyruk), 2)
        panel._TkKuyruk()
        self.assertEqual(len(panel._tk_kuyruk), 2)
        panel.KomutIstendi()
        panel._TkKuyruk()
        self.assertEqual(first.texts[-1][0], panel.MESAJLAR["gonderildi"])
        panel.KomutIstendi()
        panel._TkKuyruk()
        panel.KomutIstendi()
        self.assertEqual(self.net.inputs, ["TKLISTE", "TKGUN 7:1", "TKGUN 7:1"])
        self.assertEqual(second.texts, [])

    def test_the_queue_keeps_one_entry_per_command_and_window_and_is_emptied_on_close(self):
        panel.IndexAyarla("3")
        panel._TkGonder("TKLISTE", None)
        windows = [Window() for _ in range(40)]
        results = [panel._TkGonder("TKLISTE", w) for w in windows + windows]
        self.assertEqual(results, ["sirada"] * 80)
        self.assertEqual([window for _, window, _ in panel._tk_kuyruk], windows)
        panel.Kapat()
        self.assertEqual(panel._tk_kuyruk, [])

    def test_without_a_letter_index_the_queue_reports_nothing_sent(self):
        self.assertEqual(panel._TkGonder("TKLISTE", Window()), "")

    def test_event_summaries(self):
        cases = ((("balik", 1, 2, 3), ""), (("varek2x", 0, 0, 50), "%50"), (("exp", 20, 0, 0), "+%20"),
                 (("drop", 3, 0, 40), "E3 %40"), (("bonus", 64, 10, 0), "Saldırı +10"), (("bonus", 1, 10, 0), "+10"),
                 (("lolipop", 0, 150, 0), "%1.5"))
        for arguments, text in cases:
            with self.subTest(arguments=arguments):
                self.assertEqual(panel._TakvimOzet(*arguments), text)


class DateAndTimeTest(unittest.TestCase):
    def test_times_of_day(self):
        cases = (("", 0), ("   ", 0), ("0", 1), ("00:00", 1), ("23:59", 1440), ("24:00", None), ("12:60", None),
                 ("12:", None), ("1:2:3", None), ("ab", None), ("9.5", 546), ("07:5", 426), (" 7 ", 421))
        for text, value in cases:
            with self.subTest(text=text):
                self.assertEqual(panel._SaatCoz(text), value)

    def test_start_time_lists(self):
        cases = (("20:00, 14:00;20.00", [840, 1200]), ("9:30,21:00", [570, 1260]), ("00:05", [5]), ("00:04", None),
                 ("0", None), ("10 10 10 10", [600]), ("10 10 10 10 10", None), ("", None), ("10 on", None))
        for text, value in cases:
            with self.subTest(text=text):
                self.assertEqual(panel._SaatListe(text), value)

    def test_day_numbers_and_date_records(self):
        for date, number in (((1970, 1, 1), 0), ((1969, 12, 31), -1), ((2000, 3, 1), 11017), ((2024, 2, 29), 19782),
                             ((1900, 3, 1), -25508), ((2024, 2, 31), panel._GunSayisi(2024, 3, 2))):
            with self.subTest(date=date):
                self.assertEqual(panel._GunSayisi(*date), number)
        leapDay = panel._GunSayisi(2000, 2, 29) * 86400
        for stamp, record in ((0, (1970, 1, 1, 3, 0, 0)), (86399, (1970, 1, 1, 3, 23, 59)),
                              (-1, (1969, 12, 31, 2, 23, 59)), (leapDay, (2000, 2, 29, 1, 0, 0)),
                              (1700000000, (2023, 11, 14, 1, 22, 13))):
            with self.subTest(stamp=stamp):
                self.assertEqual(panel._Tarih(stamp), record)
                self.assertEqual(panel._GunSayisi(*record[:3]), stamp // 86400)
        self.assertEqual(panel._TkSaniye(1700000000), "22:13:20")

    def test_day_and_month(self):
        cases = (("05.10", (5, 10)), ("5/10", (5, 10)), ("31.02", (31, 2)), ("05.10.2024", None), ("0.5", None),
                 ("32.1", None), ("1.13", None), ("a.b", None))
        for text, value in cases:
            with self.subTest(text=text):
                self.assertEqual(panel._TarihCoz(text), value)

    def test_texts(self):
        cases = ((panel._SureYazi, (59,), "59 dk"), (panel._SureYazi, (60,), "1 sa 0 dk"),
                 (panel._SureYazi, (1440,), "1 g 0 sa"), (panel._SureYazi, (1500,), "1 g 1 sa"),
                 (panel._TkSure, (60,), "1 "
                                        "saat"), (panel._TkSure, (90,), "1 sa 30 "
                                                                        "dk"), (panel._TkSure, (1440,), "1 gün"),
                 (panel._TkSure, (2880,), "2 gün"), (panel._TkSure, (1530,), "1 g 1 sa"),
                 (panel._TkEtiket, (299,), "Gece"), (panel._TkEtiket, (1320,), "Gece"), (panel._TkEtiket, (300,),
                                                                                         "Sabah"),
                 (panel._TkEtiket, (719,), "Sabah"), (panel._TkEtiket, (720,), "Öğle"), (panel._TkEtiket, (1019,),
                                                                                         "Öğle"),
                 (panel._TkEtiket, (1020,), "Akşam"), (panel._TkEtiket, (1319,), "Akşam"), (panel._TkEtiket, (1500,),
                                                                                            "Gece"),
                 (panel._TkSaatYazi, ([],), ""), (panel._TkSaatYazi, ([840, 1200],), "14:00+20:00"),
                 (panel._TkSaatYazi, ([840, 1200], True), "14:00 +1"), (panel._TkSaatYazi, ([840], True), "14:00"),
                 (panel._TkGunYazi, (127, 7), "Her gün"), (panel._TkGunYazi, (62, 5), "Hafta içi"),
                 (panel._TkGunYazi, (65, 2), "Hafta sonu"), (panel._TkGunYazi, (10, 1), ""),
                 (panel._TkGunYazi, (10, 2), "2 gün"), (panel._TkTarih, ("05.10-05.10",), "05.10"),
                 (panel._TkTarih, ("05.10-12.10",), "05.10 - "
                                                    "12.10"), (panel._TkTarih, ("05.10-12.10", True), "05.10-12.10"),
                 (panel._TkTarih, ("05.10",), "05.10"))
        for function, arguments, text in cases:
            with self.subTest(function=function.__name__, arguments=arguments):
                self.assertEqual(function(*arguments), text)


class VillageAndArenaTest(PanelFixture):
    def test_village_status_board_and_turns(self):
        panel.LeylaDurum("100", "200", "1", "30", "9")
        panel.LeylaDurum("100", "iki", "1", "30")
        self.assertEqual(panel._leyla, (100, 200, 1, 30))
        panel.LeylaTahta("27001,5", "kelime", "0,0", "1,2,3")
        self.assertEqual(panel._leyla_tahta, [(27001, 5), (0, 1), (0, 0), (0, 1)])
        panel.LeylaTur("3", "27001,1,50", "kelime", "27002,2,25")
        panel.LeylaTur("4", "1,1,1")
        panel.LeylaTur("uc", "9,9,9")
        self.assertEqual(panel._leyla_tur, {3: [(27001, 1, 50), (27002, 2, 25)], 4: [(1, 1, 1)]})

    def test_village_answers_reach_the_registered_window(self):
        panel.LeylaSon()
        village = Window()
        panel._pencereler["leyla"] = village
        panel.LeylaSon("x")
        panel.LeylaTamam("kaydet", "5")
        panel.LeylaTamam()
        panel.LeylaHata()
        self.assertEqual(village.calls, [("SunucudanGeldi",), ("Tamam", "kaydet", ("5",)), ("Tamam", "", ()),
                                         ("Hata", "", "0")])

    def test_number_readers(self):
        cases = (("12", 12, 12), (" -3 ", -3, -3), ("1.5", None, 1), ("", None, None), ("x", None, None),
                 ("1e3", None, 1000), ("-1.5", None, -1), ("1_0", None, None))
        for value, village, arena in cases:
            with self.subTest(value=value):
                self.assertEqual(panel._LeylaSayi(value), village)
                self.assertEqual(panel._ArenaSayi(value), arena)

    def test_tiers_of_the_board(self):
        cases = ((0, "Normal"), (3, "Nadir"), (24, "Antik"), (19, "Efsanevi"), (30, "Efsanevi"), ("3", "Efsanevi"))
        for index, tier in cases:
            with self.subTest(index=index):
                self.assertEqual(panel._LeylaKademe(index), tier)

    def test_arena_state_takes_eight_to_ten_numbers(self):
        arena = Window(shown=False)
        panel._pencereler["arena"] = arena
        panel.ArenaDurum(*"1 2 3 4 5 6 7".split())
        self.assertIsNone(panel._arena)
        panel.ArenaDurum(*"1 2 3 4 5 6 7 8".split())
        self.assertEqual(panel._arena, (1, 2, 3, 4, 5, 6, 7, 8, -1, -1))
        panel.ArenaDurum(*"1 2 3 4 5 6 7 8 9 10 11 12".split())
        self.assertEqual(panel._arena, tuple(range(1, 11)))
        panel.ArenaDurum(*"2.7 2 3 4 5 6 7 8 x".split())
        self.assertEqual(panel._arena[0], 1)
        self.assertEqual(len(arena.calls), 2)

    def test_match_answers_go_to_the_chat_and_the_shown_window(self):
        cases = ((("1", "6"), "Maç başladı: 6 "
                              "kişi.", panel.YESIL), (("0", "0"), "Sırada kimse yok, maç başlamadı.", None),
                 (("0", "1"), "Sırada 1 kişi var; maç için en az 2 kişi lazım.", None),
                 (("0", "4", "1"), "Sıradakiler aynı grupta; karşı takım yok.", None),
                 (("0", "4"), "Maç başlamadı.", None), (("0", "4", "2"), "Maç başlamadı.", None))
        arena = Window()
        panel._pencereler["arena"] = arena
        for words, text, colour in cases:
            with self.subTest(words=words):
                panel.ArenaMac(*words)
                self.assertEqual(self.chat.lines[-1][1], "[Sorel2 Arenası] " + text)
                self.assertEqual(arena.texts[-1], (text, colour or panel.TURUNCU))
                self.assertEqual(arena.calls[-1], ("SonraYenile", 1.0))
        panel.ArenaBitir("2")
        self.assertEqual(arena.calls[-2:], [("SonraYenile", 1.0), ("SonraYenile", 22.0)])
        arena.shown = False
        panel.ArenaBitir()
        self.assertEqual(self.chat.lines[-1][1], "[Sorel2 Arenası] Süren maç yok.")
        self.assertEqual(len(arena.texts), len(cases) + 1)


class EventDataTest(PanelFixture):
    def test_event_cards(self):
        events = Window()
        panel._pencereler["etkinlik"] = events
        panel.SatirAyarla("exp", "1", "90")
        panel.SatirAyarla("exp", "1", "kelime")
        self.assertEqual(panel._durum, {"exp": (1, 90)})
        self.assertEqual(events.calls, [("KartYenile", "exp")])

    def test_the_event_card_table_is_bounded(self):
        for number in range(panel._DURUM_SINIRI + 3):
            panel.SatirAyarla("e%d" % number, "1", "0")
        self.assertEqual(len(panel._durum), panel._DURUM_SINIRI)
        self.assertEqual(len(self.errors), 3)

    def test_world_boss_values(self):
        self.assertEqual(panel._DBossDeger(0), (False, 0, -1, 22, 0, 4050000, 10, 17))
        cases = ((1000000 + 3 * 10000 + 22 * 100 + 30, 0, (2, 22, 30, 4050000, 10, 17)),
                 (1000000 + 8 * 10000 + 22 * 100 + 30, 0, (-1, 22, 0, 4050000, 10, 17)),
                 (1000000 + 22 * 100 + 60, 0, (-1, 22, 0, 4050000, 10, 17)),
                 (0, 5 * 1000 + 20, (-1, 22, 0, 4050000, 5, 20)))
        for zaman, yenileme, values in cases:
            with self.subTest(zaman=zaman):
                panel.DBossSatir("60005", "1", str(zaman), "0", str(yenileme))
                self.assertEqual(panel._DBossDeger(0), (True, 1) + values)

    def test_world_boss_list_end_and_confirmation(self):
        bosses = Window()
        bosses.sonMesaj = panel.MESAJLAR["gonderildi"]
        panel._pencereler["dboss"] = bosses
        panel.DBossSon()
        self.assertEqual(bosses.texts[-1][0], panel.MESAJLAR["guncellendi"])
        panel._dboss_yollanan[9317] = (1, 0, 5, 0)
        panel.DBossTamam("9317", "1")
        self.assertEqual((panel._dboss[9317], panel._dboss_yollanan), ((1, 0, 5, 0), {}))
        panel.DBossTamam("9317", "01")
        # The outcome is the channel's status text: with no requesting window shown it is a chat line.
        self.assertEqual(self.chatTexts(), [panel.MESAJLAR["dboss_acik"], panel.MESAJLAR["dboss_kapali"]])
        self.assertEqual(bosses.filled, 3)

    def test_fugitive_settings(self):
        self.assertEqual(panel._KacakDeger(), (False, 0, 6, 5, 20, 0, 0, 0, 1, -1))
        panel.KacakSatir("1", "4", "1", "30", "0")
        self.assertEqual(panel._kacak, (1, 4, 1, 30, 0, 0, 0, 0, -1))
        self.assertEqual(panel._KacakDeger(), (True, 1, 4, 0, 30, 0, 0, 0, 1, -1))
        panel._kacak_yollanan = (0, 6, 0, 20, 0, 0, 0, 1, -1)
        panel.KacakTamam("1")
        self.assertEqual((panel._kacak[0], panel._kacak_yollanan), (0, None))
        self.assertEqual(self.chatTexts(), [panel.MESAJLAR["kacak_acik"]])

    def test_fugitive_maps(self):
        self.assertEqual((panel._KacakHaritaSira(63), panel._KacakHaritaSira(99)), (8, 0))
        self.assertEqual((panel._KacakHaritaAdi(61), panel._KacakHaritaAdi(99), panel._KacakHaritaAdi(0)),
                         ("Hollin Dağı (Lv55)", "Harita 99", "Harita 0"))

    def test_fugitive_places_are_published_at_the_list_end(self):
        for row in (("1", "63", "10", "20", "300"), ("2", "63", "x", "20", "300"), ("3", "1", "5", "6", "60")):
            panel.KacakYerSatir(*row)
        panel.KacakYerSon("5")
        self.assertEqual(panel._kacak_yer, [(1, 63, 10, 20, 300), (3, 1, 5, 6, 60)])
        self.assertEqual((panel._kacak_yer_gelen, panel._kacak_yer_saat), ([], self.clock.now))

    def test_rate_room(self):
        rates = Window()
        rates.sonMesaj = "başka"
        panel._pencereler["bereket"] = rates
        panel.BereketSatir(*"1 24 50 0 2 0 1000 1".split())
        panel.BereketSatir(*"1 24 50 0 2 0 x 1".split())
        self.assertEqual((panel._bereket[-2], panel._bereket_saat, rates.texts), (1000, self.clock.now, []))
        panel.BereketTamam("0")
        self.assertEqual((self.chatTexts(), rates.refreshes), ([panel.MESAJLAR["bereket_kapali"]], 1))


class CommandWindowTest(PanelFixture):
    def window(self, key):
        window = panel._Pencere(key)
        window.Open()
        return window

    def row(self, window, tab, label):
        rows = window.sekmeler[tab][1]
        return [i for i, row in enumerate(rows) if row[0] == label][0]

    def run_(self, window, tab, label, button, *texts):
        i = self.row(window, tab, label)
        for box, text in zip(window.girdiler[tab][i], texts):
            box.SetText(text)
        window.Calistir(tab, i, button)

    def status(self, window):
        return window.mesajYazi.GetText()

    def shown(self, text):
        """The text as a status line shows it under the client's code page."""
        line = panel._Yazi105()
        line.SetText(text)
        return line.GetText()

    def test_the_three_windows_are_sized_from_their_tallest_tab(self):
        cases = (("gm", (480, 692), 7, 658), ("oyuncu", (480, 336), 0, 302), ("duyuru", (480, 392), 0, 358))
        for key, size, tabs, statusTop in cases:
            with self.subTest(key=key):
                window = panel._Pencere(key)
                self.assertEqual((window.GetWidth(), window.GetHeight()), size)
                self.assertEqual(len(window.sekmeDugmeleri), tabs)
                self.assertEqual(window.mesajYazi.GetLocalPosition()[1], statusTop)
                self.assertEqual(self.status(window), self.shown(panel.KOMUT_PENCERELERI[key][3]))

    def test_only_the_selected_tab_is_shown(self):
        window = self.window("gm")
        self.assertTrue(all(p.IsShow() for p in window.sekmeParca[0]))
        self.assertFalse(any(p.IsShow() for p in window.sekmeParca[1]))
        window.SekmeSec(5)
        self.assertTrue(all(p.IsShow() for p in window.sekmeParca[5]))
        self.assertFalse(any(p.IsShow() for p in window.sekmeParca[0]))
        self.assertEqual(window.girdiler[0][0], [])
        self.assertEqual(len(window.girdiler[1][0]), 2)

    def test_number_fields_are_checked_and_written_canonically(self):
        window = self.window("gm")
        cases = ((" 12 ", "/level 12"), ("007", "/level 7"), ("-5", "/level -5"), ("+5", "/level 5"))
        for text, command in cases:
            with self.subTest(text=text):
                self.run_(window, 0, "Seviyem", 0, text)
                self.assertEqual((self.net.texts()[-1], self.status(window)),
                                 (command, self.shown("Gönderildi: " + command)))
        for text in ("abc", "1.5", "", "1 2"):
            with self.subTest(text=text):
                self.run_(window, 0, "Seviyem", 0, text)
                self.assertEqual(self.status(window), self.shown("Seviyem: sayı gir (sv)."))
        self.assertEqual(len(self.net.sent), 4)

    def test_word_and_free_text_fields(self):
        window = self.window("gm")
        self.run_(window, 3, "Event flag", 0, "iki kelime", "1")
        self.assertEqual(self.status(window), self.shown("Event flag: ad boş ya da boşluklü."))
        notices = self.window("duyuru")
        self.run_(notices, 0, "Duyuru", 0, "   ")
        self.assertEqual(self.status(notices), self.shown("Duyuru: varek boş ya da boşluklü."))
        self.run_(notices, 0, "Duyuru", 0, " Bakım {0} saat 20:00 ")
        self.assertEqual(self.net.texts(), ["/notice Bakım {0} saat 20:00"])
        self.assertEqual(notices.girdiler[0][0][0].GetText(), "")

    def test_own_name_and_questions(self):
        window = self.window("gm")
        with overridden(panel.player, GetName=lambda: "Yonetici"):
            self.run_(window, 0, "Zave ekle", 0, "500")
        self.assertEqual(self.net.texts(), ["/set Yonetici gold 500"])
        self.run_(window, 4, "Sabit bot", 1, "5", "10")
        self.assertEqual(window.soru.IsShow(), True)
        self.assertEqual(self.net.texts(), ["/set Yonetici gold 500"])
        self.run_(window, 3, "Bakım", 0, "300", "900")
        self.assertEqual(window.bekleyenKomut, "/start_maintenance 300 900")
        window.OnayHayir()
        self.run_(window, 4, "Sabit bot", 1, "5", "10")
        window.OnayEvet()
        self.assertEqual(self.net.texts()[-1], "/bot_sabit sil 10")
        self.assertEqual((window.bekleyenKomut, window.soru.IsShow()), (None, False))

    def test_player_commands_need_the_name(self):
        window = self.window("oyuncu")
        self.run_(window, 0, "Sustur", 1, "")
        self.assertEqual(self.status(window), self.shown("Sustur: sayı gir (dk)."))
        for name in ("", "iki ad"):
            with self.subTest(name=name):
                window.adYazi.SetText(name)
                self.run_(window, 0, "Sustur", 1, "30")
                self.assertEqual(self.status(window), self.shown("Önce oyuncu adını yaz."))
        window.adYazi.SetText(" Kotu ")
        self.run_(window, 0, "Sustur", 1, "30")
        self.assertEqual(self.net.texts(), ["/block_chat Kotu 0"])

    def test_a_ban_goes_through_the_channel_after_the_question(self):
        panel.IndexAyarla("4")
        window = self.window("oyuncu")
        window.adYazi.SetText("Kotu")
        self.run_(window, 0, "Ban", 0, "7")
        self.assertEqual(self.event.clicked, [])
        window.OnayEvet()
        self.assertEqual((panel._bekleyen, panel._ban_adi), ("BAN Kotu 7", "Kotu"))
        self.assertEqual(self.status(window), self.shown(panel.MESAJLAR["gonderildi"]))
        panel.KomutIstendi()
        self.run_(window, 0, "Ban", 1, "7")
        window.OnayEvet()
        self.assertEqual(panel._bekleyen, "BANKALDIR Kotu")
        self.assertEqual(self.net.sent, [])

    def test_a_refused_channel_command_shows_the_channels_reason(self):
        window = self.window("oyuncu")
        window.adYazi.SetText("Kotu")
        self.run_(window, 0, "Ban", 1, "7")
        window.OnayEvet()
        self.assertEqual(self.status(window), self.shown(panel.MESAJLAR["mektup"]))

    def test_the_player_bar_buttons_send_at_once(self):
        window = self.window("oyuncu")
        window.Gonder("/who")
        self.assertEqual((self.net.texts(), self.status(window)), (["/who"], self.shown("Gönderildi: /who")))

    def test_the_menu_opens_a_command_window_beside_itself(self):
        with overridden(panel.wndMgr, GetScreenWidth=lambda: 1024, GetScreenHeight=lambda: 768):
            panel.AnaMenuAc()
            panel._pencereler["menu"].SetPosition(100, 80)
            panel.PencereAc("gm")
            self.assertEqual(panel._pencereler["gm"].GetGlobalPosition(), (376, 80))
            panel._pencereler["menu"].SetPosition(600, 80)
            panel.PencereAc("oyuncu")
            self.assertEqual(panel._pencereler["oyuncu"].GetGlobalPosition(), (544, 80))
        self.assertFalse(panel._pencereler["gm"].IsShow())
        # The menu offers only the registry's keys: any other is the caller's fault.
        with self.assertRaises(KeyError):
            panel.PencereAc("yok")
        self.assertNotIn("yok", panel._pencereler)


class WorldBossWindowTest(PanelFixture):
    def setUp(self):
        PanelFixture.setUp(self)
        self.window = panel._Pencere("dboss")
        self.window.Open()
        self.block = self.window.satirlar[0]

    def type(self, **texts):
        for key, text in texts.items():
            self.block[key].SetText(text)

    def boxes(self):
        return tuple(self.block[k].GetText() for k in ("saat", "dk", "can", "yuzde", "sn"))

    def test_defaults_show_until_the_server_reports(self):
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (480, 324))
        self.assertEqual(self.block["durum"].GetText(), "...")
        self.assertEqual(self.boxes(), ("22", "00", "4050000", "10", "17"))
        self.window.Kaydet(0)
        self.assertEqual(self.window.sonMesaj, panel.MESAJLAR["cevapsiz"])
        self.assertEqual(self.event.clicked, [])

    def test_the_day_steps_round(self):
        self.window.GunDegistir(0, -1)
        self.assertEqual(self.block["gun"], 6)
        self.window.GunDegistir(0, 1)
        self.assertEqual(self.block["gun"], -1)
        self.window.GunDegistir(0, 1)
        self.assertEqual(self.block["gun"], 0)

    def test_saving_checks_the_boxes_in_order(self):
        panel.IndexAyarla("2")
        cases = (({"saat": "1.5"}, "hata_sayi"), ({"saat": ""}, "hata_sayi"), ({"saat": "-1"}, "hata_saat"),
                 ({"dk": "60"}, "hata_saat"), ({"can": "0"}, "hata_can"), ({"can": "2000000001"}, "hata_can"),
                 ({"yuzde": "101"}, "hata_yenileme"), ({"sn": "0"}, "hata_yenileme"), ({"sn": "256"}, "hata_yenileme"),
                 ({"saat": "x", "can": "0"}, "hata_sayi"))
        for texts, key in cases:
            with self.subTest(texts=texts):
                self.window.Doldur()
                self.type(**texts)
                self.window.Ac(0)
                self.assertEqual(self.window.sonMesaj, panel.MESAJLAR[key])
        self.assertEqual((self.event.clicked, panel._dboss_yollanan), ([], {}))

    def test_a_save_sends_the_settings_and_the_confirmation_adopts_them(self):
        panel.IndexAyarla("2")
        self.window.GunDegistir(0, 1)
        self.type(saat=" 8", dk="+5", can="5000000", yuzde="10", sn="17")
        self.window.Ac(0)
        panel.KomutIstendi()
        self.assertEqual(self.net.inputs, ["DBAYAR 60005 1 0 8 5 5000000 10 17"])
        self.assertEqual(panel._dboss_yollanan, {60005: (1, 1010805, 5000000, 10017)})
        self.assertEqual(self.window.sonMesaj, panel.MESAJLAR["gonderildi"])
        panel.DBossTamam("60005", "1")
        self.assertEqual(self.window.sonMesaj, panel.MESAJLAR["dboss_acik"])
        self.assertEqual(self.boxes(), ("08", "05", "5000000", "10", "17"))
        shown = panel._Yazi105()
        shown.SetText("AÇIK")
        self.assertEqual(self.block["durum"].GetText(), shown.GetText())
        # "Kaydet" keeps the state the server confirmed: on.
        self.type(can="6000000")
        self.window.Kaydet(0)
        self.assertEqual(panel._bekleyen, "DBAYAR 60005 1 0 8 5 6000000 10 17")

    def test_the_menu_entry_opens_it_and_asks_for_the_list(self):
        panel.IndexAyarla("2")
        panel.PencereAc("dboss")
        self.assertEqual(panel._bekleyen, "DBLISTE")
        self.assertEqual(self.window.sonMesaj, panel.MESAJLAR["gonderildi"])
        panel.DBossSatir("9317", "0", "0", "0", "0")
        panel.DBossSon()
        self.assertEqual(self.window.sonMesaj, panel.MESAJLAR["guncellendi"])
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertFalse(self.window.IsShow())


class FugitivePlacesWindowTest(PanelFixture):
    def rows(self, window):
        return [(label.GetText(), button.IsShow()) for label, button in window.satirlar]

    def test_the_class_holds_only_its_width_and_row_count(self):
        names = [n for n in vars(panel.KacakYerPenceresi) if n.isupper()]
        self.assertEqual((names, panel.KacakYerPenceresi.GENISLIK, panel.KacakYerPenceresi.SATIR),
                         (["GENISLIK", "SATIR"], 440, 10))

    def test_the_list_and_its_message(self):
        window = panel._Pencere("kacakyer")
        window.Open()
        self.assertEqual((window.GetWidth(), window.GetHeight()), (440, 366))
        self.assertEqual((self.rows(window), window.sonMesaj), ([("", False)] * 10, "..."))
        panel.KacakYerSon("0")
        self.assertEqual((self.rows(window), window.sonMesaj), ([("", False)] * 10, "Sahada Kaçak yok."))
        for row in (("41", "99", "10", "20", "59"), ("42", "0", "1", "2", "125"), ("43", "61", "3", "4", "30")):
            panel.KacakYerSatir(*row)
        panel.KacakYerSon("3")
        self.clock.now += 40.0
        window.Doldur()
        labels = [label for label, shown in self.rows(window)]
        third = panel._Yazi105()
        third.SetText("3) Hollin Dağı (Lv55)  3, 4  0 dk")
        self.assertEqual(labels[:3], ["1) Harita 99  10, 20  0 dk", "2) Harita 0  1, 2  1 dk", third.GetText()])
        self.assertEqual([shown for label, shown in self.rows(window)], [True] * 3 + [False] * 7)
        self.assertEqual(window.sonMesaj, "3 Kaçak sahada.")
        window.Git(1)
        window.Git(5)
        self.assertEqual(self.net.texts(), ["/kacak git 42"])
        for number in range(12):
            panel.KacakYerSatir(str(number), "1", "0", "0", "600")
        panel.KacakYerSon("12")
        self.assertEqual(window.sonMesaj, "12 Kaçak sahada (ilk 10; hepsi: /kacak nerede).")

    def test_it_refreshes_itself_every_fifteen_seconds(self):
        window = panel._Pencere("kacakyer")
        window.Yenile()
        self.clock.now += 14.9
        window.OnUpdate()
        self.clock.now += 0.1
        window.OnUpdate()
        self.assertEqual(self.net.texts(), ["/kacak nerede panel"] * 2)

    def test_it_opens_beside_its_opener(self):
        opener = panel._Pencere("gm")
        with overridden(panel.wndMgr, GetScreenWidth=lambda: 1280):
            for x, placed in ((760, 314), (100, 586), (420, 0)):
                with self.subTest(x=x):
                    opener.SetPosition(x, 70)
                    panel._KacakYerAc(opener)
                    self.assertEqual(panel._pencereler["kacakyer"].GetGlobalPosition(), (placed, 70))
        self.assertEqual(self.net.texts(), ["/kacak nerede panel"] * 3)


class FugitiveWindowTest(PanelFixture):
    def setUp(self):
        PanelFixture.setUp(self)
        self.window = panel._Pencere("kacak")
        self.window.Open()

    def boxes(self):
        return tuple(self.window.s[k].GetText() for k in ("pencere", "onduyuru", "omur", "saat", "adet"))

    def type(self, **texts):
        for key, text in texts.items():
            self.window.s[key].SetText(text)

    def test_defaults_before_the_server_reports(self):
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (480, 300))
        self.assertEqual(self.boxes(), ("6", "5", "20", "", "1"))
        self.assertEqual((self.window.s["durum"].GetText(), self.window.s["sahada"].GetText()), ("...", "Sahada: ..."))
        self.window.Kaydet()
        self.assertEqual(self.window.sonMesaj, panel.MESAJLAR["cevapsiz"])

    def test_the_map_choice_wraps(self):
        self.window.HaritaKaydir(-1)
        self.assertEqual(self.window.haritaSira, 12)
        self.window.HaritaKaydir(1)
        self.assertEqual(self.window.haritaSira, 0)

    def test_saving_reads_and_checks_the_form(self):
        panel.IndexAyarla("6")
        panel.KacakSatir("0", "4", "1", "30", "0", "99", "0", "3", "-1")
        self.assertEqual(self.boxes(), ("4", "0", "30", "", "3"))
        self.assertEqual(self.window.haritaSira, 0)
        cases = (({"pencere": ""}, "hata_sayi"), ({"pencere": "49"}, "hata_kacak"), ({"saat": "24:00"}, "hata_kacak"),
                 ({"onduyuru": "61"}, "hata_kacak"), ({"omur": "0"}, "hata_kacak"), ({"adet": "21"}, "hata_kacak"))
        for texts, key in cases:
            with self.subTest(texts=texts):
                self.window.Doldur()
                self.type(**texts)
                self.window.Ac()
                self.assertEqual(self.window.sonMesaj, panel.MESAJLAR[key])
        self.assertIsNone(panel._kacak_yollanan)
        self.window.Doldur()
        self.type(saat="7.5")
        self.window.HaritaKaydir(-1)
        self.window.Kaydet()
        self.assertEqual(panel._bekleyen, "KCAYAR 0 4 0 30 68 426 3")
        self.assertEqual(panel._kacak_yollanan, (0, 4, 1, 30, 0, 68, 426, 3, -1))
        panel.KacakTamam("0")
        self.assertEqual(self.boxes(), ("4", "0", "30", "07:05", "3"))

    def test_spawn_now_uses_the_chosen_map_and_count(self):
        panel.IndexAyarla("6")
        self.type(adet="")
        self.window.SimdiCikar()
        self.assertEqual(self.window.sonMesaj, panel.MESAJLAR["hata_kacak"])
        self.type(adet="4")
        self.window.HaritaKaydir(1)
        self.window.SimdiCikar()
        self.assertEqual(panel._bekleyen, "KCSIMDI 1 4")

    def test_the_field_status(self):
        cases = ((("3", 125), "Sahada: 3 Kaçak (2 dk önce çıktı)"), (("-1", 125), "Sahada: EVET (2 dk önce çıktı)"),
                 (("0", 125), "Sahada: yok"), (("3", 1200), "Sahada: yok"))
        for (onField, ago), text in cases:
            with self.subTest(onField=onField, ago=ago):
                with overridden(self.clock, GetGlobalTimeStamp=lambda: 10000 + ago):
                    panel.KacakSatir("1", "4", "1", "20", "10000", "0", "0", "3", onField)
                shown = panel._Yazi105()
                shown.SetText(text)
                self.assertEqual(self.window.s["sahada"].GetText(), shown.GetText())

    def test_where_opens_the_places_window_beside_it(self):
        self.window.Nerede()
        self.assertTrue(panel._pencereler["kacakyer"].IsShow())
        self.assertEqual(self.net.texts(), ["/kacak nerede panel"])


class RateRoomWindowTest(PanelFixture):
    def setUp(self):
        PanelFixture.setUp(self)
        self.window = panel._Pencere("bereket")
        self.window.Open()

    def text(self, key):
        return self.window.s[key].GetText()

    def test_the_class_holds_only_its_width_and_frame_height(self):
        names = [n for n in vars(panel.BereketPenceresi) if n.isupper()]
        self.assertEqual((names, panel.BereketPenceresi.GENISLIK, panel.BereketPenceresi.BLOK),
                         (["GENISLIK", "BLOK"], 480, 166))

    def shown(self, text):
        line = panel._Yazi105()
        line.SetText(text)
        return line.GetText()

    def state(self, acik=1, sure=24, yuzde=10, bitis=0, kanal=2, sonraki=0, simdi=100000, aktif=1):
        panel.BereketSatir(*[str(v) for v in (acik, sure, yuzde, bitis, kanal, sonraki, simdi, aktif)])

    def test_before_any_state(self):
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (480, 260))
        self.assertEqual((self.text("durum"), self.text("sure"), self.text("yuzde"), self.text("bitis")),
                         ("...", "24", "10", "0"))
        self.assertEqual((self.text("suan"), self.text("bitisyazi")), (self.shown("Şu an: ..."), ""))
        self.window.Kaydet()
        self.assertEqual(self.window.sonMesaj, panel.MESAJLAR["cevapsiz"])

    def test_status_days_and_countdowns(self):
        cases = ((dict(bitis=100001), "1", "Bitiş: 0 gün 0 sa sonra kendiliğinden kapanır"),
                 (dict(bitis=186400), "1", "Bitiş: 1 gün 0 sa sonra kendiliğinden kapanır"),
                 (dict(bitis=186401), "2", "Bitiş: 1 gün 0 sa sonra kendiliğinden kapanır"),
                 (dict(bitis=100000 + 2 * 86400 + 5 * 3600 + 59 * 60), "3", "Bitiş: 2 gün 5 sa sonra kendiliğinden "
                                                                            "kapanır"),
                 (dict(bitis=50), "0", "Bitiş: süresi doldu"), (dict(bitis=0), "0", "Bitiş: süresiz"))
        for fields, days, endLine in cases:
            with self.subTest(fields=fields):
                self.state(**fields)
                self.assertEqual((self.text("bitis"), self.text("bitisyazi")), (days, self.shown(endLine)))
        self.state(sonraki=100000 + 3 * 3600 + 5 * 60 + 59)
        self.assertEqual(self.text("suan"), self.shown("Şu an: Kanal 2 - değişime 3 sa 5 dk"))
        self.state(sonraki=99999)
        self.assertEqual(self.text("suan"), self.shown("Şu an: Kanal 2 - değişiyor..."))
        self.state(aktif=0, bitis=50)
        self.assertEqual(self.text("durum"), self.shown("SÜRESİ DOLDU"))
        self.state(aktif=0, bitis=0)
        self.assertEqual((self.text("durum"), self.text("suan")), ("KAPALI", self.shown("Şu an: kapalı, bayrak yok")))

    def test_the_estimated_server_time_advances_with_the_client_clock(self):
        self.state(sonraki=100000 + 3600)
        self.clock.now += 1800.5
        self.window.Sayac()
        self.assertEqual(self.text("suan"), self.shown("Şu an: Kanal 2 - değişime 0 sa 30 dk"))

    def test_saving_checks_the_fields(self):
        panel.IndexAyarla("8")
        cases = (({"sure": "x"}, "hata_sayi"), ({"sure": "0"}, "hata_bereket"), ({"sure": "721"}, "hata_bereket"), ({
                 "yuzde": "101"}, "hata_bereket"), ({"bitis": "61"}, "hata_bereket"), ({"bitis": "-1"}, "hata_bereket"))
        for texts, key in cases:
            with self.subTest(texts=texts):
                self.window.Doldur()
                for name, text in texts.items():
                    self.window.s[name].SetText(text)
                self.window.Kapa()
                self.assertEqual(self.window.sonMesaj, panel.MESAJLAR[key])
        self.assertIsNone(panel._bekleyen)
        self.window.s["sure"].SetText(" 720")
        self.window.s["yuzde"].SetText("100")
        self.window.s["bitis"].SetText("60")
        self.window.Ac()
        self.assertEqual((panel._bekleyen, self.window.sonMesaj), ("BRAYAR 1 720 100 60", panel.MESAJLAR["gonderildi"]))

    def test_a_confirmation_asks_for_the_state_two_seconds_later(self):
        panel.IndexAyarla("8")
        panel.BereketTamam("1")
        self.clock.now += 1.9
        self.window.OnUpdate()
        self.assertIsNone(panel._bekleyen)
        self.clock.now += 0.1
        self.window.OnUpdate()
        self.assertEqual(panel._bekleyen, "BRLISTE")
        panel.KomutIstendi()
        self.window.YenileIste()
        self.window.Close()
        self.clock.now += 5.0
        self.window.OnUpdate()
        self.assertIsNone(panel._bekleyen)
        self.window.SimdiDegistir()
        self.assertEqual(panel._bekleyen, "BRSIMDI")


class ArenaWindowTest(PanelFixture):
    def setUp(self):
        PanelFixture.setUp(self)
        self.window = panel._Pencere("arena")
        self.window.Open()

    def shown(self, text):
        line = panel._Yazi105()
        line.SetText(text)
        return line.GetText()

    def test_the_class_holds_only_its_width(self):
        names = [n for n in vars(panel.ArenaPenceresi) if n.isupper()]
        self.assertEqual((names, panel.ArenaPenceresi.GENISLIK), (["GENISLIK"], 440))

    def test_the_state_lines(self):
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (440, 372))
        self.assertEqual((self.window.durumYazi.GetText(), self.window.minYazi.GetText()), ("...", "1"))
        cases = (((1, 5, 90, 0), "AÇIK  Sv 5-90"), ((1, 5, 90, 90), "AÇIK  Sv 5-90  (kalan 1 sa 30 dk)"),
                 ((1, 5, 90, 1500), "AÇIK  Sv 5-90  (kalan 1 g 1 "
                                    "sa)"), ((1, 5, 90, 45), "AÇIK  Sv 5-90  (kalan 45 dk)"),
                 ((0, 7, 8, 0), "KAPALI"))
        for head, line in cases:
            with self.subTest(head=head):
                panel.ArenaDurum(*[str(v) for v in head + (4, 10, 3, 1)])
                self.assertEqual(self.window.durumYazi.GetText(), self.shown(line))
        self.assertEqual((self.window.minYazi.GetText(), self.window.maxYazi.GetText()), ("5", "90"))
        self.assertEqual(self.window.kuyrukYazi.GetText(), self.shown("3 kişi  ·  süren maç: 1"))
        self.assertEqual(self.window.sinirYazi.GetText(), "")
        panel.ArenaDurum(*"1 5 90 0 4 10 3 1 0 12".split())
        self.assertEqual(self.window.kuyrukYazi.GetText(), self.shown(
            "3 kişi  ·  süren maç: 1  ·  arenada: 12 / sınırsız"))
        self.assertEqual((self.window.kadroYazi.GetText(), self.window.sinirYazi.GetText()), ("4", "0"))

    def test_a_state_request_waits_five_seconds_and_follow_ups_are_one_request(self):
        self.window.Yukle()
        self.assertEqual(self.window.sonMesaj, panel.MESAJLAR["gonderildi"])
        panel.ArenaDurum(*"1 5 90 0 4 10 3 1".split())
        self.assertEqual(self.window.sonMesaj, panel.MESAJLAR["guncellendi"])
        for seconds in (1.0, 1.0, 1.0):
            self.window.SonraYenile(seconds)
        self.clock.now += 1.0
        self.window.OnUpdate()
        self.assertEqual(self.net.texts(), ["/ff_gm panel"] * 2)
        self.window.bekleyenNe = "kadro"
        self.clock.now += 5.1
        self.window.OnUpdate()
        self.assertEqual((self.window.sonMesaj, self.window.bekleyenNe),
                         ("Cevap gelmedi (arena kanalı CH99 kapalı olabilir).", None))

    def test_opening_checks_duration_and_levels(self):
        panel.IndexAyarla("3")
        cases = (("10081", "1", "105", panel.MESAJLAR["hata_sure"]), ("0", "1", "105", panel.MESAJLAR["hata_sure"]),
                 ("1.5", "1", "105", panel.MESAJLAR["hata_sure"]),
                 ("60", "50", "40", "Seviye 1 - 105 olmalı; Min, Max'tan büyük olamaz."),
                 ("60", "0", "40", "Seviye 1 - 105 olmalı; Min, Max'tan büyük olamaz."),
                 ("60", "1", "106", "Seviye 1 - 105 olmalı; Min, Max'tan büyük olamaz."))
        for duration, low, high, text in cases:
            with self.subTest(duration=duration, low=low, high=high):
                self.window.sureYazi.SetText(duration)
                self.window.minYazi.SetText(low)
                self.window.maxYazi.SetText(high)
                self.window.Baslat()
                self.assertEqual(self.window.sonMesaj, text)
        self.assertEqual(panel._girdi, {})
        self.window.sureYazi.SetText(" 10080 ")
        self.window.minYazi.SetText("30")
        self.window.maxYazi.SetText("30")
        self.window.Baslat()
        self.assertEqual((panel._bekleyen, panel._girdi["arena"]), ("AC arena 10080 30 30", ("10080", "30", "30")))
        self.assertEqual(len(self.window.yenileSaatleri), 2)

    def test_settings_are_checked_and_confirmed_by_the_next_state(self):
        self.window.kadroYazi.SetText("21")
        self.window.KadroKaydet()
        self.assertEqual(self.window.sonMesaj, "Maç için oyuncu 1 - 20 olmalı.")
        self.window.farkYazi.SetText("0")
        self.window.FarkKaydet()
        self.assertEqual((self.net.texts(), self.window.bekleyenNe), (["/ff_gm seviye 0"], "fark"))
        panel.ArenaDurum(*"1 5 90 0 4 0 3 1 0 0".split())
        self.assertEqual(self.window.sonMesaj, "Kaydedildi: seviye farkı kapalı.")
        self.window.sinirYazi.SetText("5000")
        self.window.SinirKaydet()
        panel.ArenaDurum(*"1 5 90 0 4 0 3 1 5000 0".split())
        self.assertEqual(self.window.sonMesaj, "Kaydedildi: aynı anda en çok 5000 oyuncu.")

    def test_match_questions(self):
        panel.ArenaDurum(*"0 5 90 0 4 0 3 1".split())
        self.window.MacSor()
        self.assertIsNone(self.window.soruNe)
        panel.ArenaDurum(*"1 5 90 0 4 0 3 1".split())
        self.window.MacSor()
        self.window.SoruEvet()
        self.window.SoruEvet()
        self.window.MacBitirSor()
        self.window.SoruHayir()
        self.window.MacBitirSor()
        self.window.SoruEvet()
        self.assertEqual(self.net.texts(), ["/ff_gm baslat", "/ff_gm bitir"])
        self.window.BitirSor()
        self.window.SoruEvet()
        self.assertEqual(self.window.sonMesaj, panel.MESAJLAR["mektup"])
        self.assertEqual(self.window.yenileSaatleri, [])

    def test_the_menu_entry_loads_the_state(self):
        panel.PencereAc("arena")
        self.assertEqual(self.net.texts(), ["/ff_gm panel"])
        self.window.SonraYenile(1.0)
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertEqual(self.window.yenileSaatleri, [])


class EventWindowTest(PanelFixture):
    def setUp(self):
        PanelFixture.setUp(self)
        panel._bonus_tip = [1]
        self.window = panel._Pencere("etkinlik")
        self.window.Open()

    def shown(self, text):
        line = panel._Yazi105()
        line.SetText(text)
        return line.GetText()

    def start(self, key, duration="60", rate="", extra=""):
        self.window.Sec(key)
        self.window.sureYazi.SetText(duration)
        self.window.oranYazi.SetText(rate)
        self.window.esyaYazi.SetText(extra)
        self.window.Baslat()

    def test_the_window_sets_its_attributes_in_the_order_of_its_data_model(self):
        window = panel.EtkinlikPenceresi()
        self.addCleanup(window.Temizle)
        names = list(vars(window))
        self.assertEqual(names[names.index("parcalar"):],
                         ["parcalar", "kartlar", "sekmeDugmeleri", "sekme", "secili", "soru", "sonMesaj", "cerceve",
                          "kIkon", "kBaslik", "kDurum", "kAciklama", "sureParca", "sureYazi", "oranEtiket",
                          "oranKutu", "oranYazi", "oranBirim", "ekstraEtiket", "esyaKutu", "esyaYazi", "bonusDugme",
                          "baslatDugme", "bitirDugme", "mesajYazi"])

    def test_cards_tabs_and_the_selection_frame(self):
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (480, 534))
        self.assertEqual(self.window.secili, "balik")
        self.assertEqual([self.window.kartlar[k][0].GetLocalPosition() for k in ("balik", "lolipop", "bulmaca")],
                         [(23, 74), (134, 74), (23, 188)])
        self.assertEqual(self.window.cerceve[0].GetLocalPosition(), (18, 70))
        self.window.SekmeSec(1)
        self.assertEqual(self.window.secili, "varek2x")
        self.assertFalse(self.window.kartlar["balik"][0].IsShow())
        self.window.SekmeSec(2)
        self.assertEqual(self.window.secili, "ox")
        self.assertFalse(self.window.bitirDugme.IsShow())
        self.assertFalse(self.window.sureParca[1].IsShow())

    def test_card_states(self):
        cases = (("exp", (1, -1), "AÇIK"), ("exp", (1, 0), "AÇIK · 0 dk"), ("exp", (1, 90), "AÇIK · 1 sa 30 dk"),
                 ("exp", (1, 1500), "AÇIK · 1 g 1 sa"), ("exp", (0, 30), "Kapalı"), ("ox", (1, 0), "KAYIT AÇIK"),
                 ("ox", (2, 0), "YARIŞMA"), ("ox", (5, 0), "YARIŞMA"), ("ox", (-1, 0), "Kapalı"))
        for key, state, text in cases:
            with self.subTest(key=key, state=state):
                panel.SatirAyarla(key, *[str(v) for v in state])
                self.assertEqual(self.window.kartlar[key][2].GetText(), self.shown(text))
        self.window.Sec("exp")
        panel.SatirAyarla("exp", "1", "90")
        self.assertEqual(self.window.kDurum.GetText(), self.shown("AÇIK · 1 sa 30 dk kaldı"))
        panel.SatirAyarla("exp", "1", "-1")
        self.assertEqual(self.window.kDurum.GetText(), self.shown("AÇIK (süre yok)"))

    def test_starting_checks_and_sends(self):
        panel.IndexAyarla("3")
        refused = (("exp", "0", "50", "", "hata_sure"), ("exp", "10081", "50", "", "hata_sure"),
                   ("exp", "1.5", "50", "", "hata_sure"), ("lolipop", "60", "0", "", "hata_oran"),
                   ("lolipop", "60", "100.5", "", "hata_oran"), ("exp", "60", "501", "", "hata_oran"),
                   ("exp", "60", "0.9", "", "hata_oran"), ("exp", "60", "nan", "", "hata_oran"),
                   ("exp", "60", "1_0", "", "hata_oran"), ("lolipop", "60", "2_5", "", "hata_oran"),
                   ("drop", "60", "25", "0", "hata_esya"), ("drop", "60", "25", "abc", "hata_esya"),
                   ("arena", "60", "40", "30", "hata_seviye"), ("arena", "60", "40", "106", "hata_seviye"))
        for key, duration, rate, extra, message in refused:
            with self.subTest(key=key, duration=duration, rate=rate, extra=extra):
                self.start(key, duration, rate, extra)
                self.assertEqual(self.window.sonMesaj, panel.MESAJLAR[message])
        self.assertEqual(self.event.clicked, [])
        sent = (("balik", "0", "", "", "AC balik 0 0 0"), ("lolipop", "60", "2,5", "", "AC lolipop 60 2.5 0"),
                ("lolipop", "60", "100", "", "AC lolipop 60 100 0"), ("exp", "60", "12.7", "", "AC exp 60 12 0"),
                ("drop", "120", "25", "1000", "AC drop 120 25 1000"), ("arena", "60", "40", "90", "AC arena 60 40 90"),
                ("exp", " 10080 ", "500", "", "AC exp 10080 500 0"))
        for key, duration, rate, extra, command in sent:
            with self.subTest(command=command):
                self.start(key, duration, rate, extra)
                self.assertEqual(panel._bekleyen, command)
                panel.KomutIstendi()
        # A start that passed its checks keeps the trimmed texts; leaving the event keeps them as typed.
        self.assertEqual(panel._girdi["exp"], ("10080", "500", ""))
        self.assertEqual(panel._girdi["lolipop"], ("60", "100", ""))

    def test_the_bonus_type_steps_round(self):
        panel.IndexAyarla("3")
        self.window.Sec("bonus")
        for _ in range(5):
            self.window.BonusDegistir()
        self.start("bonus", "60", "10")
        self.assertEqual(panel._bekleyen, "AC bonus 60 10 6")
        self.window.BonusDegistir()
        self.assertEqual(panel._bonus_tip, [1])

    def test_typed_values_come_back_per_event(self):
        self.window.Sec("arena")
        self.assertEqual((self.window.sureYazi.GetText(), self.window.oranYazi.GetText(),
                         self.window.esyaYazi.GetText()), ("60", "1", "105"))
        self.window.Sec("exp")
        self.window.sureYazi.SetText(" 45")
        self.window.oranYazi.SetText("20 ")
        self.window.Sec("drop")
        self.window.Sec("exp")
        self.assertEqual((self.window.sureYazi.GetText(), self.window.oranYazi.GetText()), (" 45", "20 "))

    def test_ending_asks_first(self):
        panel.IndexAyarla("3")
        self.window.Sec("drop")
        self.window.BitirSor()
        self.window.BitirVazgec()
        self.assertIsNone(panel._bekleyen)
        self.window.BitirSor()
        self.window.BitirOnay()
        self.assertEqual((panel._bekleyen, self.window.soruKod), ("KAPAT drop", None))

    def test_the_server_answer_opens_it_and_marks_it_updated(self):
        panel.IndexAyarla("3")
        self.window.Close()
        self.window.Yenile()
        self.assertEqual(self.window.sonMesaj, panel.MESAJLAR["gonderildi"])
        panel.KomutIstendi()
        panel.Goster()
        self.assertTrue(self.window.IsShow())
        self.assertEqual(self.window.sonMesaj, panel.MESAJLAR["guncellendi"])
        self.window.EskiPanel()
        self.assertFalse(self.window.IsShow())
        self.assertEqual(panel._bekleyen, "ESKI")


if __name__ == "__main__":
    unittest.main()
