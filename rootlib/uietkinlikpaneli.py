"""The game master's event panel: the main menu opened with F10, the command channel that
carries panel commands to the server's game-master quest, the server's messages and the
calendar data the server sends back. Every text is Turkish; the letters that other code pages
lack pass through localeInfo.HarfDuzelt before they reach a widget."""
import app
import ui
import net
import chat
import event
import player
import wndMgr
import uiCommon
import item
import localeInfo
import dbg
import constInfo

# player and item belong to the module's set of imports; the windows of the event pages read them.
_ = (player, item)

YAZI = "Tahoma:14"
YAZI_ORTA = "Tahoma:13"
YAZI_KUCUK = "Tahoma:12"
YAZI_KALIN = "Tahoma:14b"
YAZI_KUCUK_KALIN = "Tahoma:12b"
YAZI_BASLIK = "Tahoma:16"

BEJ = 0xFFE8DEC4
SONUK = 0xFF96927F
GRI = 0xFFA0A0A0
SARI = 0xFFFFE08A
YESIL = 0xFF7FE07F
TURUNCU = 0xFFFFB84D
BASLIK_RENK = 0xFFFFE6BA
ACIKLAMA_RENK = 0xFFCDC3A8
ALTIN = 0xFFD4B86A
SATIR_ZEMIN = 0x0EFFFFFF

PUBLIC_DUGME = "d:/quor vuva/ui/public/%s_button_%s.sub"
SEKME_DUGME = "d:/quor vuva/ui/game/windows/tab_button_%s_%s.sub"

# The channel carries one command at a time; an answer slower than this frees it again.
MESGUL_SURE = 5.0
# Quest windows the server opens while it runs a panel command stay hidden this long.
GIZLE_SURE = 10.0
# The quest letter is clicked with its index carrying bit 31.
MEKTUP_BITI = 2147483648

# The server sends the calendar's rows one command each; a list that never ends must not grow
# without bound, nor may the queue of calendar commands waiting for the channel.
TAKVIM_SATIR_SINIRI = 1000
TK_KUYRUK_SINIRI = 32

_idx = None
_bekleyen = None
_gonderildi = 0.0
_gizle_bitis = 0.0
_son_komut = ""
_mesaj_pencere = None
_ban_adi = None
_pencereler = {}
# Event key -> the texts last typed for that event (duration, value, extra), offered again.
_girdi = {}
# The bonus event's chosen bonus type, 1 to the number of bonus names.
_bonus_tip = [1]

_takvim = []
_takvim_gelen = []
_takvim_gun = []
_takvim_gun_gelen = []
_tk_kuyruk = []
_takvim_saat = 0.0
_takvim_gun_saat = 0.0
_takvim_gun_plan = 0
_takvim_gun_sonraki = 0

MESAJLAR = {
    "acildi": "Etkinlik açıldı, duyuru yapıldı.",
    "acildi_motor": "Motor etkinliği açıldı; en geç 20 sn içinde başlar.",
    "kapandi": "Etkinlik kapatıldı.",
    "hata_kod": "Bilinmeyen etkinlik.",
    "hata_sure": "Geçersiz süre (0 - 10080 dk, motorda en az 1).",
    "hata_oran": "Geçersiz oran / değer.",
    "hata_esya": "Geçersiz eşya numarası.",
    "hata_bonus": "Geçersiz bonus türü.",
    "hata_seviye": "Geçersiz seviye aralığı (1 - 105; en düşük en yüksekten büyük olamaz).",
    "mektup": "Önce GM Paneli mektubuna bir kez tıkla.",
    "bekle": "Önceki komutun cevabı bekleniyor...",
    "cevapsiz": "Sunucu cevap vermedi. Açık NPC penceresi varsa kapat, tekrar dene.",
    "gonderildi": "Gönderildi...",
    "guncellendi": "Güncellendi.",
    "hata_ad": "Oyuncu adı geçersiz (harf, rakam, _).",
    "hata_oyuncu": "Böyle bir karakter yok.",
    "hata_gun": "Geçersiz gün (0 - 3650).",
    "ban_kalici": "Hesap KALICI banlandı, oyundan atılıyor.",
    "ban_sureli": "Hesap banlandı, oyundan atılıyor.",
    "ban_kalkti": "Ban kaldırıldı.",
    "dboss_acik": "Kaydedildi: boss AÇIK, tüm kanallara gitti.",
    "dboss_kapali": "Kaydedildi: boss KAPALI, saatinde doğmaz.",
    "hata_boss": "Bilinmeyen boss.",
    "hata_saat": "Geçersiz gün / saat / dakika.",
    "hata_can": "Can 1 ile 2.000.000.000 arası olmalı.",
    "hata_yenileme": "Yenileme: yüzde 0 - 100, saniye 1 - 255.",
    "hata_sayi": "Kutulara sadece rakam yaz.",
    "kacak_acik": "Kaydedildi: Kaçak AÇIK, saati gelince çıkar.",
    "kacak_kapali": "Kaydedildi: Kaçak KAPALI, kendiliğinden çıkmaz.",
    "kacak_cikti": "Çıkarma isteği gitti: birkaç saniye içinde CH1'de çıkar.",
    "hata_kacak": "Hatalı: sıklık 1-48, duyuru 0-60, ömür 1-240, saat SS:DD, adet 1-20.",
    "takvim_gecmis": "Plan kurulmaz: seçilen günlerin saati geçmiş.",
    "takvim_gun_yok": "Plan kurulmaz: bu tarihlerde seçilen gün yok.",
    "takvim_aralik": "Plan kurulmaz: tarih aralığı boş.",
    "takvim_hata": "Plan kurulmadı: sunucu hatası (tablo?).",
    "takvim_sirada": "Sırada, birazdan gönderilecek...",
    "takvim_cakisma": "Plan kurulmaz: süre, iki başlangıç arasından uzun.",
    "hata_saat_liste": "Saat: en çok 4 tane, 00:05 - 23:59 (ör. 14:00 20:00).",
    "takvim_silindi": "Gün silindi.",
    "takvim_bitirildi": "Açık etkinlik kapatıldı, duyuru yapıldı.",
    "hata_takvim": "Saat 00:05 - 23:59, süre 1 - 10080 dk olmalı.",
    "hata_takvim_yok": "Plan bulunamadı (bitmiş olabilir).",
    "hata_tarih": "Tarih GG.AA biçiminde olmalı (ör. 05.10).",
    "hata_takvim_aralik": "Tarih aralığı en fazla 62 gün olabilir.",
    "hata_kacak_sahada": "Sahada hâlâ Kaçak var: yakalansın, kaldır ya da süre dolsun.",
    "bereket_acik": "Kaydedildi: Bereketli Oda AÇIK.",
    "bereket_kapali": "Kaydedildi: Bereketli Oda KAPALI, bayrak kalkar.",
    "bereket_degisti": "Kanal değişti: bayrak sıradaki kanala geçer, duyuru yapılır.",
    "hata_bereket": "Hatalı: süre 1-720 sa, yüzde 1-100, bitiş 0-60 gün.",
    "hata_bereket_kapali": "Bereketli Oda kapalı: önce Aç.",
}

GRUPLAR = (
    ("etkinlikler", "Etkinlikler", "Etkinlik, boss, Kaçak, takvim, Leyla, arena",
     ("etkinlik", "dboss", "kacak", "bereket", "takvim", "leyla", "arena")),
    ("gmislem", "GM İşlemleri", "Komutlar, oyuncular, duyurular", ("gm", "oyuncu", "duyuru")),
)

BASLIKLAR = (
    ("etkinlik", "Etkinlik Yönetimi", "Etkinlik aç / kapat, motor etkinlikleri"),
    ("dboss", "Dünya Bossu", "Aç / kapat, saat, can, yenileme"),
    ("kacak", "Kaçak Etkinliği", "Aç / kapat, sıklık, şimdi çıkar"),
    ("bereket", "Bereketli Oda", "Aç / kapat, süre, şimdi değiştir"),
    ("takvim", "Etkinlik Takvimi", "Tarih ve saatle otomatik aç / kapat"),
    ("leyla", "Leyla Köyü", "Ödüller, güçlendirme fiyatı"),
    ("arena", "Sorel2 Arenası", "Aç / kapat, seviye, maç ayarları"),
    ("gm", "GM Komutları", "Karakter, dünya, eşya, sunucu, bot"),
    ("oyuncu", "Oyuncu İşlemleri", "Sustur, ban, seviye, zave"),
    ("duyuru", "Duyurular", "Duyuru, büyük duyuru, harita"),
)

IKON_YOL = "event_calendar/icons/"
KUCUK_IKON_YOL = "event_calendar/icons/ui_icon/"
BOS_KARE = "event_calendar/black_bg.png"

SEKMELER = ("Etkinlikler", "Motor", "Yarışma")

# A rate is (label, unit, lowest, highest, decimals allowed); the drop events share this one.
ORAN_GOREV = ("Düşme", "%", 0, 100, True)

ETKINLIKLER = (
    ("balik", 0, "Balık", "balik_event", "Balık Etkinliği",
     "Boş çekme azalır (%30 -> %11). Ayrıntı köydeki Balıkçıda.", None, None),
    ("lolipop", 0, "Lolipop", "lolipop_event", "Lolipop Etkinliği",
     "Canavarlardan Lolipop düşer. Seviye farkı en fazla ±15.", ORAN_GOREV, None),
    ("futbol", 0, "Futbol", "50096", "Futbol Etkinliği",
     "Canavarlardan top düşer; 10 top Balıkçıda Altın Top olur.", ORAN_GOREV, None),
    ("ayisigi", 0, "Ayışığı Sandığı", "50011", "Ayışığı Sandığı",
     "Canavarlardan Ayışığı Define Sandığı düşer.", ORAN_GOREV, None),
    ("bulmaca", 0, "Bilgi Yarışması", "bulmaca_event", "Bilgi Yarışması",
     "Canavarlardan Bulmaca Kutusu düşer; soruları çöz, ödülü al.", ORAN_GOREV, None),
    ("okey", 0, "Okey Kartı", "okey_event", "Okey Kartı Etkinliği",
     "Canavarlardan Okey Kartı düşer; 24 kart = Kart Seti.", ORAN_GOREV, None),
    ("altigen", 0, "Altıgen Sandığı", "altigen_event", "Altıgen Sandığı",
     "Canavarlardan Altıgen Hediye Paketi düşer.", ORAN_GOREV, None),
    ("madalyon", 0, "Madalyon", "madalyon_event", "Madalyon Etkinliği",
     "Köylerde ve Vadi'de Madalya Parçası düşer; 5 parça Demircide.", ORAN_GOREV, None),
    ("varek2x", 1, "2x Varek", "x2_stone_event", "2x Varek",
     "Varek taşlarından düşenler seçilen şansla iki kat olur.", ("Şans", "%", 1, 100, False), None),
    ("boss2x", 1, "2x Boss", "x2_boss_event", "2x Boss",
     "Patronlardan düşenler seçilen şansla iki kat olur.", ("Şans", "%", 1, 100, False), None),
    ("exp", 1, "EXP", "exp_event", "EXP Etkinliği",
     "Tüm oyunculara ek EXP yüzdesi verilir.", ("Ek EXP", "%", 1, 500, False), None),
    ("drop", 1, "Drop (Varek)", "drop_event", "Drop Etkinliği",
     "Varek taşlarından seçilen eşya düşer (seviye farkı ±15).", ("Şans", "%", 1, 100, False), "esya"),
    ("bonus", 1, "Bonus", "bonus_event", "Bonus Etkinliği",
     "Tüm oyunculara seçilen bonus eklenir.", ("Miktar", "", 1, 100, False), "bonus"),
    ("leyla", 1, "Leyla Köyü", "leyla_event", "Leyla Köyü",
     "Leyla Haritası ile adaya gidilir. Ödül ve fiyat: F10 > Leyla Köyü.", None, None),
    ("arena", 1, "Sorel2 Arenası", "arena_event", "Sorel2 Arenası",
     "Açıkken F5 ile kuyruğa girilir; seviye aralığı dışındakiler giremez.", ("Min Sv", "", 1, 105, False), "maxsv"),
    ("kacak", 1, "Kaçak", "kacak_event", "Kaçak Etkinliği",
     "Açıkken Kaçak'lar plana göre çıkar. Ayarlar: F10 > Kaçak.", None, None),
    ("ox", 2, "OX Yarışması", "ox_event", "OX Yarışması",
     "Kayıt, soru ve ödül arenadan yönetilir; eski panel açılır.", None, None),
)

TAKVIM_ETKINLIKLERI = [(e[0], e[2], e[6], e[7]) for e in ETKINLIKLER if e[1] in (0, 1) and e[0] != "madalyon"]

MOTOR = ("varek2x", "boss2x", "exp", "drop", "bonus", "leyla", "arena", "kacak")

HIZLI_SURELER = (("30", 30), ("60", 60), ("120", 120), ("1 gün", 1440))

LEYLA_TAHTA = 25
LEYLA_TUR = 10
LEYLA_TUR_SATIR = 15
LEYLA_SATIR = 8
LEYLA_FIYAT_MAX = 16000000

ARENA_KADRO_MAX = 20
ARENA_FARK_MAX = 200
ARENA_SINIR_MAX = 5000

BONUS_ADLARI = ("Canavar", "Saldırı", "Savunma", "EXP", "Eşya", "Zave")

GUNLER = ("Her gün", "Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi")

# The windows that push each other aside, in the order PencereAc closes them.
OZEL_PENCERELER = ("etkinlik", "dboss", "kacak", "kacakyer", "bereket", "takvim", "takvimgun", "leyla", "arena",
                   "gm", "oyuncu", "duyuru")


# ---------------------------------------------------------------------------------------------
# Shared widgets: every text passes the letter adjustment on its way to the base widget.

class _Yazi105(ui.TextLine):
    def SetText(self, varek):
        ui.TextLine.SetText(self, localeInfo.HarfDuzelt(varek))


class _Dugme105(ui.Button):
    def SetText(self, varek, *a):
        ui.Button.SetText(self, localeInfo.HarfDuzelt(varek), *a)

    def SetToolTipText(self, varek, *a):
        ui.Button.SetToolTipText(self, localeInfo.HarfDuzelt(varek), *a)


class _Secim105(ui.RadioButton):
    def SetText(self, varek, *a):
        ui.RadioButton.SetText(self, localeInfo.HarfDuzelt(varek), *a)

    def SetToolTipText(self, varek, *a):
        ui.RadioButton.SetToolTipText(self, localeInfo.HarfDuzelt(varek), *a)


class _Pano105(ui.BoardWithTitleBar):
    def SetTitleName(self, ad):
        ui.BoardWithTitleBar.SetTitleName(self, localeInfo.HarfDuzelt(ad))

    def OnPressEscapeKey(self):
        self.Close()
        return True


class _Soru105(uiCommon.QuestionDialog):
    def SetText(self, varek):
        uiCommon.QuestionDialog.SetText(self, localeInfo.HarfDuzelt(varek))


class _Soru2_105(uiCommon.QuestionDialog2):
    def SetText1(self, varek):
        uiCommon.QuestionDialog2.SetText1(self, localeInfo.HarfDuzelt(varek))

    def SetText2(self, varek):
        uiCommon.QuestionDialog2.SetText2(self, localeInfo.HarfDuzelt(varek))


def _Yazi(ebeveyn, varek, x, y, renk=None, yazitipi=YAZI, orta=False):
    yazi = _Yazi105()
    yazi.SetParent(ebeveyn)
    yazi.SetFontName(yazitipi)
    yazi.SetPosition(x, y)
    if orta:
        yazi.SetHorizontalAlignCenter()
    yazi.SetText(varek)
    if renk:
        yazi.SetPackedFontColor(renk)
    yazi.Show()
    return yazi


def _Kutu(ebeveyn, x, y, genislik, azami, deger, kacis, satir=1):
    yukseklik = 21 + 17 * (satir - 1)
    cerceve = ui.SlotBar()
    cerceve.SetParent(ebeveyn)
    cerceve.SetPosition(x, y)
    cerceve.SetSize(genislik, yukseklik)
    cerceve.Show()
    kutu = ui.EditLine()
    kutu.SetParent(cerceve)
    kutu.SetFontName(YAZI)
    kutu.SetPosition(4, 2)
    kutu.SetSize(genislik - 6, yukseklik - 3)
    if satir > 1:
        kutu.SetLimitWidth(genislik - 12)
        kutu.SetMultiLine()
    kutu.SetMax(azami)
    kutu.SetText(deger)
    kutu.SetEscapeEvent(kacis)
    kutu.Show()
    return cerceve, kutu


def _Dugme(ebeveyn, varek, x, y, boy, olay, arg=(), yazitipi=YAZI, sinif=None, sablon=PUBLIC_DUGME):
    dugme = (sinif or _Dugme105)()
    dugme.SetParent(ebeveyn)
    dugme.SetPosition(x, y)
    dugme.SetUpVisual(sablon % (boy, "01"))
    dugme.SetOverVisual(sablon % (boy, "02"))
    dugme.SetDownVisual(sablon % (boy, "03"))
    if yazitipi.endswith("b"):
        yazitipleri = (yazitipi,)
    else:
        yazitipleri = (yazitipi + "b", yazitipi)
    genislik, yukseklik = dugme.GetWidth(), dugme.GetHeight()
    for sira, ad in enumerate(yazitipleri):
        yazi = _Yazi105()
        yazi.SetParent(dugme)
        yazi.SetFontName(ad)
        yazi.SetPosition(genislik // 2, yukseklik // 2 - 1)
        yazi.SetVerticalAlignCenter()
        yazi.SetHorizontalAlignCenter()
        yazi.SetText(varek)
        if sira == len(yazitipleri) - 1 or yazi.GetTextSize()[0] <= genislik - 6:
            break
        yazi.Hide()
    yazi.Show()
    dugme.ButtonText = yazi
    dugme.SetEvent(olay, *tuple(arg))
    dugme.Show()
    return dugme


def _Cubuk(ebeveyn, x, y, w, h, renk):
    cubuk = ui.Bar()
    cubuk.SetParent(ebeveyn)
    cubuk.SetPosition(x, y)
    cubuk.SetSize(w, h)
    cubuk.SetColor(renk)
    cubuk.AddFlag("not_pick")
    cubuk.Show()
    return cubuk


def _Ince(ebeveyn, x, y, w, h):
    pano = ui.ThinBoard()
    pano.SetParent(ebeveyn)
    pano.SetPosition(x, y)
    pano.SetSize(w, h)
    pano.AddFlag("not_pick")
    pano.Show()
    return pano


def _Sayi(x, varsayilan=0):
    try:
        return int(float(x))
    except (TypeError, ValueError, OverflowError):
        return varsayilan


def _Sohbet105(tip, varek):
    chat.AppendChat(tip, localeInfo.HarfDuzelt(varek))


# ---------------------------------------------------------------------------------------------
# Main menu

class AnaMenu(_Pano105):
    GENISLIK = 270

    def __init__(self):
        _Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.SetTitleName("GM Paneli")
        self.SetCloseEvent(ui.__mem_func__(self.Close))
        self.parcalar = []
        self.grup = None
        self.__Kur()
        self.SetCenterPosition()

    def __Kur(self):
        for parca in self.parcalar:
            parca.Hide()
        self.parcalar = []
        if self.grup is None:
            girdiler = [(g[0], g[1], g[2]) for g in GRUPLAR]
            ust = 0
        else:
            grup = [g for g in GRUPLAR if g[0] == self.grup][0]
            girdiler = [b for b in BASLIKLAR if b[0] in grup[3]]
            ust = 40
        genislik = self.GENISLIK
        yukseklik = 38 + ust + 54 * len(girdiler) + 20
        self.SetSize(genislik, yukseklik)
        self.parcalar.append(_Ince(self, 10, 38, genislik - 20, yukseklik - 50))
        if ust:
            self.parcalar.append(_Dugme(self, "« Geri", 18, 47, "middle", ui.__mem_func__(self.Geri)))
            self.parcalar.append(_Yazi(self, grup[1], 92, 50, BASLIK_RENK, YAZI_KALIN))
        for i, (kod, ad, aciklama) in enumerate(girdiler):
            y = 52 + ust + 54 * i
            dugme = _Dugme(self, ad, 0, y, "xlarge", ui.__mem_func__(self.Sec), (kod,))
            dugme.SetPosition((genislik - dugme.GetWidth()) // 2, y)
            self.parcalar.append(dugme)
            self.parcalar.append(_Yazi(self, aciklama, genislik // 2, y + 28, ACIKLAMA_RENK, YAZI_KUCUK_KALIN, True))

    def Sec(self, kod):
        if kod in [g[0] for g in GRUPLAR]:
            self.grup = kod
            self.__Kur()
            return
        PencereAc(kod)

    def Geri(self):
        self.grup = None
        self.__Kur()

    def Open(self):
        if not self.IsShow() and self.grup is not None:
            self.grup = None
            self.__Kur()
        self.Show()
        self.SetTop()

    def Close(self):
        self.Hide()

    def Temizle(self):
        self.Hide()
        self.parcalar = []


# ---------------------------------------------------------------------------------------------
# Window registry. A key whose window class is not part of this client is refused with a log
# line when the menu asks for it; the menu still shows every entry.

_SINIFLAR = {"menu": AnaMenu}
_KOMUT_ANAHTARLARI = ("gm", "oyuncu", "duyuru")

_LISTE_ISTEKLERI = {"dboss": "DBLISTE", "kacak": "KCLISTE", "bereket": "BRLISTE"}


def _Pencere(kod):
    pencere = _pencereler.get(kod)
    if pencere is not None:
        return pencere
    if kod in _SINIFLAR:
        pencere = _SINIFLAR[kod]()
    else:
        pencere = KomutPenceresi(*KOMUT_PENCERELERI[kod])
    _pencereler[kod] = pencere
    return pencere


def PencereVar(kod):
    """True for a registry key whose window this client can open."""
    return kod in _SINIFLAR or kod in _KOMUT_ANAHTARLARI


def Kisayol():
    menu = _pencereler.get("menu")
    if menu is not None and menu.IsShow():
        menu.Close()
        return
    if _idx is None:
        return
    KomutGonder("PANEL")


def IndexAyarla(idx):
    global _idx
    try:
        _idx = int(idx)
    except (TypeError, ValueError):
        dbg.TraceError("uietkinlikpaneli.IndexAyarla: refused letter index %r" % (idx,))


def Goster():
    if _son_komut == "PANEL":
        AnaMenuAc()
        return
    if "etkinlik" not in _SINIFLAR:
        return
    pencere = _Pencere("etkinlik")
    if not pencere.IsShow():
        pencere.Open()
    if getattr(pencere, "sonMesaj", None) == MESAJLAR["gonderildi"]:
        pencere.MesajYaz(MESAJLAR["guncellendi"])


def AnaMenuAc():
    menu = _Pencere("menu")
    if not menu.IsShow():
        sw, sh = wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight()
        toplam = AnaMenu.GENISLIK + 6 + 480
        if sw >= toplam + 20:
            menu.SetPosition((sw - toplam) // 2, max(20, (sh - 540) // 2))
        else:
            menu.SetCenterPosition()
    menu.Open()


def PencereAc(kod):
    if not PencereVar(kod):
        dbg.TraceError("uietkinlikpaneli.PencereAc: no window %r in this client" % (kod,))
        return
    pencere = _Pencere(kod)
    for digeri in OZEL_PENCERELER:
        if digeri != kod and digeri in _pencereler and _pencereler[digeri].IsShow():
            _pencereler[digeri].Close()
    menu = _pencereler.get("menu")
    if menu is not None and menu.IsShow():
        x, y = menu.GetGlobalPosition()
        sw = wndMgr.GetScreenWidth()
        x2 = x + AnaMenu.GENISLIK + 6
        if x2 + pencere.GetWidth() > sw:
            x2 = max(0, sw - pencere.GetWidth())
        pencere.SetPosition(x2, y)
    pencere.Open()
    if kod == "etkinlik":
        KomutGonder("DURUM")
    elif kod in _LISTE_ISTEKLERI:
        if KomutGonder(_LISTE_ISTEKLERI[kod], pencere):
            pencere.MesajYaz(MESAJLAR["gonderildi"])
    elif kod == "takvim":
        if _TkGonder("TKLISTE", pencere) == "gitti":
            pencere.MesajYaz(MESAJLAR["gonderildi"])
    elif kod in ("leyla", "arena"):
        pencere.Yukle()


def Mesaj(kod):
    global _ban_adi
    _Yaz(MESAJLAR.get(kod, kod))
    if kod in ("takvim_silindi", "takvim_bitirildi"):
        for anahtar in ("takvim", "takvimgun"):
            pencere = _pencereler.get(anahtar)
            if pencere is not None and pencere.IsShow():
                pencere.YenileIste()
    if kod == "bereket_degisti" and "bereket" in _pencereler:
        _pencereler["bereket"].YenileIste()
    if kod in ("ban_kalici", "ban_sureli") and _ban_adi:
        net.SendChatPacket("/dc " + _ban_adi)
    if kod.startswith("ban_") or kod.startswith("hata_"):
        _ban_adi = None


def _BanAdi(ad):
    global _ban_adi
    _ban_adi = ad


def ZamanAsimi():
    global _bekleyen
    if _bekleyen is not None and app.GetTime() - _gonderildi > MESGUL_SURE:
        _bekleyen = None
        _Yaz(MESAJLAR["cevapsiz"])


def PencereYut(idx):
    if app.GetTime() < _gizle_bitis:
        event.ClearEventSet(idx)
        return True
    return False


def Kapat():
    global _idx, _bekleyen, _mesaj_pencere, _ban_adi, _gizle_bitis, _takvim_gelen, _takvim_gun_gelen, _kacak_yer_gelen
    for pencere in list(_pencereler.values()):
        pencere.Temizle()
    _pencereler.clear()
    _idx = None
    _bekleyen = None
    _mesaj_pencere = None
    _ban_adi = None
    _gizle_bitis = 0.0
    del _tk_kuyruk[:]
    # Rows of a list whose end never came would otherwise join the next game phase's list.
    _takvim_gelen = []
    _takvim_gun_gelen = []
    _kacak_yer_gelen = []


def DazadaAc(degistir=False):
    if not getattr(app, "ENABLE_TREASURE_HUNT", False):
        return False
    try:
        arayuz = constInfo.GetInterfaceInstance()
        if arayuz is None:
            return False
        if degistir and hasattr(arayuz, "ToggleTreasureHunt"):
            arayuz.ToggleTreasureHunt()
            return True
        if hasattr(arayuz, "OpenTreasureHunt"):
            arayuz.OpenTreasureHunt()
            return True
        return False
    except Exception as hata:
        dbg.TraceError("uietkinlikpaneli.DazadaAc hata: %s" % hata)
        return False


# ---------------------------------------------------------------------------------------------
# Command channel

def KomutGonder(komut, pencere=None):
    global _mesaj_pencere, _bekleyen, _gonderildi
    _mesaj_pencere = pencere if pencere is not None else _pencereler.get("etkinlik")
    if _idx is None:
        _Yaz(MESAJLAR["mektup"])
        return False
    if _bekleyen is not None and app.GetTime() - _gonderildi < MESGUL_SURE:
        _Yaz(MESAJLAR["bekle"])
        return False
    _bekleyen = komut
    _gonderildi = app.GetTime()
    event.QuestButtonClick(_idx - MEKTUP_BITI)
    return True


def KomutIstendi():
    global _bekleyen, _son_komut, _gizle_bitis
    metin = _bekleyen if _bekleyen else "PANEL"
    _bekleyen = None
    _son_komut = metin
    _gizle_bitis = app.GetTime() + GIZLE_SURE
    net.SendQuestInputStringPacket(metin)


def KomutBitti():
    global _gizle_bitis
    _gizle_bitis = 0.0


def _Tanim(kod):
    for tanim in ETKINLIKLER:
        if tanim[0] == kod:
            return tanim
    return None


def _Yaz(varek):
    for pencere in (_mesaj_pencere, _pencereler.get("etkinlik")):
        if pencere is not None and pencere.IsShow():
            pencere.MesajYaz(varek)
            return
    _Sohbet105(chat.CHAT_TYPE_INFO, varek)


# ---------------------------------------------------------------------------------------------
# Dates and times: minutes of day, time stamps read without a time-zone shift, day masks with
# bit 0 for Sunday.

def _SaatCoz(varek):
    metin = str(varek).strip()
    if not metin:
        return 0
    parcalar = metin.replace(".", ":").split(":")
    if len(parcalar) not in (1, 2):
        return None
    sayilar = [_LeylaSayi(p) for p in parcalar] + [0]
    saat, dakika = sayilar[0], sayilar[1]
    if saat is None or dakika is None or not 0 <= saat <= 23 or not 0 <= dakika <= 59:
        return None
    return saat * 60 + dakika + 1


def _SaatListe(varek):
    parcalar = str(varek).replace(",", " ").replace(";", " ").split()
    if not parcalar or len(parcalar) > 4:
        return None
    saatler = []
    for parca in parcalar:
        deger = _SaatCoz(parca)
        if not deger or deger - 1 < 5:
            return None
        if deger - 1 not in saatler:
            saatler.append(deger - 1)
    return sorted(saatler)


def _GunSayisi(y, m, d):
    if m <= 2:
        y -= 1
    era = y // 400
    yoe = y - 400 * era
    doy = (153 * (m - 3 if m > 2 else m + 9) + 2) // 5 + d - 1
    doe = 365 * yoe + yoe // 4 - yoe // 100 + doy
    return 146097 * era + doe - 719468


def _Tarih(ts):
    gun = ts // 86400
    sn = ts - 86400 * gun
    z = gun + 719468
    era = z // 146097
    doe = z - 146097 * era
    yoe = (doe - doe // 1460 + doe // 36524 - doe // 146096) // 365
    yil = yoe + 400 * era
    doy = doe - (365 * yoe + yoe // 4 - yoe // 100)
    mp = (5 * doy + 2) // 153
    ay_gunu = doy - (153 * mp + 2) // 5 + 1
    ay = mp + 3 if mp < 10 else mp - 9
    if ay <= 2:
        yil += 1
    return (yil, ay, ay_gunu, (gun + 3) % 7, sn // 3600, (sn % 3600) // 60)


def _TarihCoz(varek):
    parcalar = str(varek).strip().replace("/", ".").split(".")
    if len(parcalar) != 2:
        return None
    gun, ay = _LeylaSayi(parcalar[0]), _LeylaSayi(parcalar[1])
    if gun is None or ay is None or not 1 <= gun <= 31 or not 1 <= ay <= 12:
        return None
    return (gun, ay)


def _SureYazi(dk):
    if dk >= 1440:
        return "%d g %d sa" % (dk // 1440, (dk % 1440) // 60)
    if dk >= 60:
        return "%d sa %d dk" % (dk // 60, dk % 60)
    return "%d dk" % dk


def _TkSure(dk):
    if dk < 60:
        return "%d dk" % dk
    if dk < 1440:
        return "%d saat" % (dk // 60) if dk % 60 == 0 else "%d sa %d dk" % (dk // 60, dk % 60)
    return "%d gün" % (dk // 1440) if dk % 1440 == 0 else "%d g %d sa" % (dk // 1440, (dk % 1440) // 60)


def _TkEtiket(dk):
    saat = (dk // 60) % 24
    if 5 <= saat <= 11:
        return "Sabah"
    if 12 <= saat <= 16:
        return "Öğle"
    if 17 <= saat <= 21:
        return "Akşam"
    return "Gece"


def _TkSaatYazi(saatler, kisa=False):
    if not saatler:
        return ""
    if kisa and len(saatler) >= 2:
        return "%02d:%02d +%d" % (saatler[0] // 60, saatler[0] % 60, len(saatler) - 1)
    return "+".join("%02d:%02d" % (s // 60, s % 60) for s in saatler)


def _TkGunYazi(gm, top):
    if gm == 127:
        return "Her gün"
    if gm == 62:
        return "Hafta içi"
    if gm == 65:
        return "Hafta sonu"
    return "" if top <= 1 else "%d gün" % top


def _TkTarih(tr, sikisik=False):
    parcalar = str(tr).split("-")
    if len(parcalar) == 2 and parcalar[0] == parcalar[1]:
        return parcalar[0]
    return ("-" if sikisik else " - ").join(parcalar)


def _TkSaniye(ts):
    tarih = _Tarih(ts)
    return "%02d:%02d:%02d" % (tarih[4], tarih[5], ts % 60)


# ---------------------------------------------------------------------------------------------
# Calendar data and the calendar command queue

def _TkAnahtar(x):
    metin = str(x)
    if ":" in metin:
        return metin
    return _Sayi(metin)


def _SatirEkle(liste, satir, ad):
    if len(liste) >= TAKVIM_SATIR_SINIRI:
        dbg.TraceError("uietkinlikpaneli.%s: refused a row beyond %d" % (ad, TAKVIM_SATIR_SINIRI))
        return
    liste.append(satir)


def TakvimSlot(*a):
    if len(a) < 16:
        return
    satir = ((_TkAnahtar(a[0]), str(a[1])) + tuple(_Sayi(v) for v in a[2:7]) + (str(a[7]),)
             + tuple(_Sayi(v) for v in a[8:16]))
    _SatirEkle(_takvim_gelen, satir, "TakvimSlot")


def TakvimSlotSon(*a):
    global _takvim, _takvim_gelen, _takvim_saat
    _takvim = _takvim_gelen
    _takvim_gelen = []
    _takvim_saat = app.GetTime()
    pencere = _pencereler.get("takvim")
    if pencere is None:
        return
    pencere.ListeDoldur()
    if getattr(pencere, "sonMesaj", None) in (MESAJLAR["gonderildi"], MESAJLAR["takvim_sirada"]):
        pencere.MesajYaz(MESAJLAR["guncellendi"])


def TakvimTamam(*a):
    n = _Sayi(a[0]) if a else 0
    pencere = _pencereler.get("takvim")
    if n > 0:
        ilk = str(a[2]).replace("_", " ") if len(a) >= 3 else ""
        birim = "etkinlik" if pencere is not None and getattr(pencere, "sonSaatAdet", 1) > 1 else "gün"
        metin = "Plan kuruldu: %d %s, ilk %s" % (n, birim, ilk)
        renk = YESIL
    else:
        neden = str(a[-1]) if a else "hata"
        metin = MESAJLAR.get("takvim_" + neden, MESAJLAR["takvim_hata"])
        renk = TURUNCU
    if pencere is not None and pencere.IsShow():
        pencere.MesajYaz(metin, renk)
        if n > 0:
            pencere.yeniPlan = _Sayi(a[1]) if len(a) >= 2 else 0
            pencere.YenileIste()
        return
    _Sohbet105(chat.CHAT_TYPE_INFO, metin)


def TakvimIptal(*a):
    anahtar = _TkAnahtar(a[0]) if a else 0
    silinen = _Sayi(a[1]) if len(a) >= 2 else 0
    kapanan = _Sayi(a[2]) if len(a) >= 3 else 0
    metin = "İptal edildi: %d gün silindi%s." % (silinen, ", açık olan kapandı" if kapanan else "")
    pencere = _pencereler.get("takvim")
    if pencere is not None and pencere.IsShow():
        pencere.MesajYaz(metin, YESIL)
        pencere.YenileIste()
    else:
        _Sohbet105(chat.CHAT_TYPE_INFO, metin)
    gun = _pencereler.get("takvimgun")
    if gun is not None and gun.IsShow() and gun.slot and gun.slot[0] == anahtar:
        gun.YenileIste()


def TakvimGun(*a):
    if len(a) < 7:
        return
    satir = (_Sayi(a[0]), str(a[1]), _Sayi(a[2]), _Sayi(a[3]), _Sayi(a[4]), str(a[5]), str(a[6]))
    _SatirEkle(_takvim_gun_gelen, satir, "TakvimGun")


def TakvimGunSon(*a):
    global _takvim_gun, _takvim_gun_gelen, _takvim_gun_plan, _takvim_gun_sonraki, _takvim_gun_saat
    _takvim_gun = _takvim_gun_gelen
    _takvim_gun_gelen = []
    _takvim_gun_plan = _TkAnahtar(a[0]) if a else 0
    _takvim_gun_sonraki = _Sayi(a[2]) if len(a) >= 3 else 0
    _takvim_gun_saat = app.GetTime()
    gun = _pencereler.get("takvimgun")
    if gun is None or not gun.IsShow():
        return
    gun.Doldur()
    yapilan = len([s for s in _takvim_gun if s[3] in (2, 3)])
    bekleyen = len([s for s in _takvim_gun if s[3] == 0])
    acilmayan = len([s for s in _takvim_gun if s[3] == 4])
    ek = ", %d AÇILMADI" % acilmayan if acilmayan > 0 else ""
    gun.MesajYaz("%d gün: %d yapıldı, %d bekliyor%s." % (len(_takvim_gun), yapilan, bekleyen, ek),
                 TURUNCU if acilmayan > 0 else SARI)
    if 0 < _takvim_gun_sonraki < 21600:
        gun.otoYenile = app.GetTime() + _takvim_gun_sonraki + 25
    else:
        gun.otoYenile = 0.0


def _TkMesgul():
    return _bekleyen is not None and app.GetTime() - _gonderildi < MESGUL_SURE


def _TkGonder(komut, pencere, sessiz=False):
    if _TkMesgul():
        for girdi in _tk_kuyruk:
            if girdi[0] == komut and girdi[1] is pencere:
                return "sirada"
        if len(_tk_kuyruk) >= TK_KUYRUK_SINIRI:
            dbg.TraceError("uietkinlikpaneli._TkGonder: queue full, refused %r" % (komut,))
            return ""
        _tk_kuyruk.append((komut, pencere, sessiz))
        return "sirada"
    return "gitti" if KomutGonder(komut, pencere) else ""


def _TkKuyruk():
    if not _tk_kuyruk or _TkMesgul():
        return
    komut, pencere, sessiz = _tk_kuyruk.pop(0)
    if KomutGonder(komut, pencere) and not sessiz and pencere is not None and pencere.IsShow():
        pencere.MesajYaz(MESAJLAR["gonderildi"])


def _TakvimTanim(kod):
    for tanim in TAKVIM_ETKINLIKLERI:
        if tanim[0] == kod:
            return tanim
    return None


def _TakvimOzet(kod, tp, vl, pc):
    if kod == "balik":
        return ""
    if kod in ("varek2x", "boss2x"):
        return "%%%d" % pc
    if kod == "exp":
        return "+%%%d" % tp
    if kod == "drop":
        return "E%d %%%d" % (tp, pc)
    if kod == "bonus":
        if 63 <= tp <= 68:
            return "%s +%d" % (BONUS_ADLARI[tp - 63], vl)
        return "+%d" % vl
    return "%%%s" % ("%g" % (vl / 100.0))


# ---------------------------------------------------------------------------------------------
# Village and arena data

_leyla = None
_leyla_tahta = None
_leyla_tur = {}
_leyla_esya = {}
_arena = None

_KADEME_NORMAL = (0, 1, 2, 5, 6, 7, 10, 11, 12)
_KADEME_NADIR = (3, 8, 13, 15, 16, 17, 18)
_KADEME_ANTIK = (20, 21, 22, 23, 24)


def _LeylaSayi(s):
    metin = str(s).strip()
    govde = metin[1:] if metin[:1] in ("+", "-") else metin
    if not govde or not all("0" <= c <= "9" for c in govde):
        return None
    return int(metin)


def _ArenaSayi(s):
    try:
        return int(float(str(s).strip()))
    except (ValueError, OverflowError):
        return None


def _LeylaKademe(i):
    if type(i) is not int:
        return "Efsanevi"
    if i in _KADEME_NORMAL:
        return "Normal"
    if i in _KADEME_NADIR:
        return "Nadir"
    if i in _KADEME_ANTIK:
        return "Antik"
    return "Efsanevi"


def _LeylaEsya(vnum):
    if vnum in _leyla_esya:
        return _leyla_esya[vnum]
    sonuc = None
    try:
        if hasattr(item, "SelectItemWiki"):
            var = item.SelectItemWiki(vnum)
        else:
            item.SelectItem(vnum)
            var = 1
        if var:
            sonuc = (item.GetItemName(), item.GetIconImageFileName(), item.IsFlag(item.ITEM_FLAG_STACKABLE))
    except Exception as hata:
        dbg.TraceError("uietkinlikpaneli._LeylaEsya %r: %s" % (vnum, hata))
        sonuc = None
    _leyla_esya[vnum] = sonuc
    return sonuc


def _Parcalar(metin, adet):
    """The integers of a token joined by ",", or None unless there are exactly `adet` of them."""
    parcalar = [_LeylaSayi(p) for p in str(metin).split(",")]
    if len(parcalar) != adet or None in parcalar:
        return None
    return tuple(parcalar)


def LeylaDurum(std, hiz, acik, kalan, *a):
    global _leyla
    degerler = tuple(_LeylaSayi(v) for v in (std, hiz, acik, kalan))
    if None in degerler:
        return
    _leyla = degerler


def LeylaTahta(*a):
    global _leyla_tahta
    # The board has a fixed number of cells; a longer list is one the village window never uses.
    _leyla_tahta = [_Parcalar(t, 2) or (0, 1) for t in a[:TAKVIM_SATIR_SINIRI]]


def LeylaTur(tur, *a):
    numara = _LeylaSayi(tur)
    if numara is None:
        return
    if numara not in _leyla_tur and len(_leyla_tur) >= TAKVIM_SATIR_SINIRI:
        dbg.TraceError("uietkinlikpaneli.LeylaTur: refused turn %d beyond %d turns" % (numara, TAKVIM_SATIR_SINIRI))
        return
    satirlar = [_Parcalar(t, 3) for t in a[:TAKVIM_SATIR_SINIRI]]
    _leyla_tur[numara] = [s for s in satirlar if s is not None]


def LeylaSon(*a):
    pencere = _pencereler.get("leyla")
    if pencere is not None:
        pencere.SunucudanGeldi()


def LeylaTamam(ne, *a):
    pencere = _pencereler.get("leyla")
    if pencere is not None:
        pencere.Tamam(ne, *a)


def LeylaHata(ne="", sira="0", *a):
    pencere = _pencereler.get("leyla")
    if pencere is not None:
        pencere.Hata(ne, sira)


def ArenaDurum(*a):
    global _arena
    if len(a) < 8:
        return
    degerler = [_ArenaSayi(v) for v in a[:10]]
    if None in degerler:
        return
    degerler += [-1] * (10 - len(degerler))
    _arena = tuple(degerler)
    pencere = _pencereler.get("arena")
    if pencere is not None:
        pencere.SunucudanGeldi()


def _ArenaYaz(metin, basarili, yenilemeler):
    _Sohbet105(chat.CHAT_TYPE_INFO, "[Sorel2 Arenası] " + metin)
    pencere = _pencereler.get("arena")
    if pencere is None or not pencere.IsShow():
        return
    pencere.bekleyenNe = None
    pencere.MesajYaz(metin, YESIL if basarili else TURUNCU)
    for saniye in yenilemeler:
        pencere.SonraYenile(saniye)


def ArenaMac(oldu="0", kisi="0", taraf="", *a):
    o = _ArenaSayi(oldu) or 0
    n = _ArenaSayi(kisi) or 0
    t = _ArenaSayi(taraf) if taraf != "" else None
    if o:
        metin = "Maç başladı: %d kişi." % n
    elif n <= 0:
        metin = "Sırada kimse yok, maç başlamadı."
    elif n < 2:
        metin = "Sırada 1 kişi var; maç için en az 2 kişi lazım."
    elif t is not None and t < 2:
        metin = "Sıradakiler aynı grupta; karşı takım yok."
    else:
        metin = "Maç başlamadı."
    _ArenaYaz(metin, o, (1.0,))


def ArenaBitir(mac="0", *a):
    n = _ArenaSayi(mac) or 0
    if n > 0:
        _ArenaYaz("Maç bitirildi; herkes 20 sn içinde dışarı çıkar.", True, (1.0, 22.0))
    else:
        _ArenaYaz("Süren maç yok.", False, (1.0, 22.0))


# ---------------------------------------------------------------------------------------------
# Event cards, world boss, fugitive and rate room data

_durum = {}
_dboss = {}
_dboss_yollanan = {}
_kacak = None
_kacak_yollanan = None
_bereket = None
_bereket_saat = 0.0
_kacak_yer = []
_kacak_yer_gelen = []
_kacak_yer_saat = 0.0

BOSSLAR = (
    (60005, "SOREL2 Günlük Boss", "Kule önü - günlük boss", -1, 22, 0, 4050000, 10, 17),
    (9317, "SOREL2 Dünya Bossu", "Ghalesh Çölü - dünya bossu", 0, 22, 0, 100000000, 3, 30),
)

KACAK_HARITALAR = (
    (0, "Rastgele"), (1, "Aldmere (Lv10)"), (21, "Brisk (Lv10)"), (41, "Corvale (Lv10)"), (3, "Dunmarsh (Lv25)"),
    (23, "Ebenholt (Lv25)"), (43, "Fenwick (Lv25)"), (64, "Ironvale Vadisi (Lv40)"), (63, "Ghalesh Çölü (Lv40)"),
    (61, "Hollin Dağı (Lv55)"), (62, "Jarrowfire (Lv55)"), (67, "Hayalet Ormanı (Lv70)"), (68, "Kırmızı Orman (Lv70)"),
)

# The server names each event card and boss row by its own word; those tables stay small.
DURUM_SINIRI = 256


def _Tamlar(*degerler):
    """The words as decimal integers, or None when any of them is not one."""
    sayilar = tuple(_LeylaSayi(v) for v in degerler)
    return None if None in sayilar else sayilar


def _Guncellendi(pencere):
    if getattr(pencere, "sonMesaj", None) == MESAJLAR["gonderildi"]:
        pencere.MesajYaz(MESAJLAR["guncellendi"])


def SatirAyarla(kod, acik, kalan):
    sayilar = _Tamlar(acik, kalan)
    if sayilar is None:
        return
    if kod not in _durum and len(_durum) >= DURUM_SINIRI:
        dbg.TraceError("uietkinlikpaneli.SatirAyarla: refused event %r beyond %d events" % (kod, DURUM_SINIRI))
        return
    _durum[kod] = sayilar
    pencere = _pencereler.get("etkinlik")
    if pencere is not None:
        pencere.KartYenile(kod)


def DBossSatir(vnum, aktif, zaman, can, yenileme):
    sayilar = _Tamlar(vnum, aktif, zaman, can, yenileme)
    if sayilar is None:
        return
    if sayilar[0] not in _dboss and len(_dboss) >= DURUM_SINIRI:
        dbg.TraceError("uietkinlikpaneli.DBossSatir: refused boss %d beyond %d bosses" % (sayilar[0], DURUM_SINIRI))
        return
    _dboss[sayilar[0]] = sayilar[1:]


def DBossSon():
    pencere = _pencereler.get("dboss")
    if pencere is None:
        return
    pencere.Doldur()
    _Guncellendi(pencere)


def DBossTamam(vnum, aktif):
    numara = _LeylaSayi(vnum)
    if numara is None:
        return
    if numara in _dboss_yollanan:
        _dboss[numara] = _dboss_yollanan.pop(numara)
    _Yaz(MESAJLAR["dboss_acik"] if aktif == "1" else MESAJLAR["dboss_kapali"])
    pencere = _pencereler.get("dboss")
    if pencere is not None:
        pencere.Doldur()


def _DBossDeger(i):
    vnum, ad, yer, gun, saat, dk, can, yuzde, sn = BOSSLAR[i]
    bilinen = vnum in _dboss
    aktif, zaman, fcan, yen = _dboss.get(vnum, (0, 0, 0, 0))
    if zaman >= 1000000:
        z = zaman - 1000000
        g, h, m = z // 10000 - 1, (z // 100) % 100, z % 100
        if -1 <= g <= 6 and 0 <= h <= 23 and 0 <= m <= 59:
            gun, saat, dk = g, h, m
    if fcan > 0:
        can = fcan
    if yen > 0:
        yuzde, sn = yen // 1000, yen % 1000
    return (bilinen, aktif, gun, saat, dk, can, yuzde, sn)


def KacakSatir(aktif, pencere, onduyuru, omur, canli, harita="0", saat="0", adet="0", sahada="-1"):
    global _kacak
    sayilar = _Tamlar(aktif, pencere, onduyuru, omur, canli, harita, saat, adet, sahada)
    if sayilar is None:
        return
    _kacak = sayilar
    kacak = _pencereler.get("kacak")
    if kacak is None:
        return
    kacak.Doldur()
    _Guncellendi(kacak)


def KacakTamam(aktif):
    global _kacak, _kacak_yollanan
    if _kacak_yollanan:
        _kacak = _kacak_yollanan
        _kacak_yollanan = None
    _Yaz(MESAJLAR["kacak_acik"] if aktif == "1" else MESAJLAR["kacak_kapali"])
    pencere = _pencereler.get("kacak")
    if pencere is not None:
        pencere.Doldur()


def _KacakDeger():
    if _kacak is None:
        return (False, 0, 6, 5, 20, 0, 0, 0, 1, -1)
    aktif, pencere, onduyuru, omur, canli, harita, saat, adet, sahada = _kacak
    return (True, aktif, pencere if pencere > 0 else 6, onduyuru - 1 if onduyuru > 0 else 5,
            omur if omur > 0 else 20, canli, harita, saat, adet if 1 <= adet <= 20 else 1, sahada)


def _KacakHaritaSira(harita):
    for sira, (numara, ad) in enumerate(KACAK_HARITALAR):
        if numara == harita:
            return sira
    return 0


def _KacakHaritaAdi(harita):
    for numara, ad in KACAK_HARITALAR:
        if numara == harita and numara != 0:
            return ad
    return "Harita %d" % harita


def KacakYerSatir(slot, harita, x, y, kalan):
    sayilar = _Tamlar(slot, harita, x, y, kalan)
    if sayilar is not None:
        _SatirEkle(_kacak_yer_gelen, sayilar, "KacakYerSatir")


def KacakYerSon(n):
    global _kacak_yer, _kacak_yer_gelen, _kacak_yer_saat
    _kacak_yer = _kacak_yer_gelen
    _kacak_yer_gelen = []
    _kacak_yer_saat = app.GetTime()
    pencere = _pencereler.get("kacakyer")
    if pencere is not None:
        pencere.Doldur()


def BereketSatir(acik, sure, yuzde, bitis, kanal, sonraki, simdi, aktif):
    global _bereket, _bereket_saat
    sayilar = _Tamlar(acik, sure, yuzde, bitis, kanal, sonraki, simdi, aktif)
    if sayilar is None:
        return
    _bereket = sayilar
    _bereket_saat = app.GetTime()
    pencere = _pencereler.get("bereket")
    if pencere is None:
        return
    pencere.Doldur()
    _Guncellendi(pencere)


def BereketTamam(acik):
    _Yaz(MESAJLAR["bereket_acik"] if acik == "1" else MESAJLAR["bereket_kapali"])
    pencere = _pencereler.get("bereket")
    if pencere is not None:
        pencere.YenileIste()


# ---------------------------------------------------------------------------------------------
# Game-master command window: the catalogue. A row is (label, hint, fields, buttons); a field is
# (label, width, default, kind); a button is (caption, command template, question or None).

def _S(etiket, genislik, tur, varsayilan=""):
    return (etiket, genislik, varsayilan, tur)


GM_KARAKTER = (
    ("Görünmezlik", "Aç / kapa (/invisible)", (), (("Aç / Kapa", "/invisible", None),)),
    ("Gözlemci modu", "Görünmeden izle, aç / kapa (/observer)", (), (("Aç / Kapa", "/observer", None),)),
    ("Ölümsüzlük", "Ölmezsin (/cannot_dead)", (), (("Aç", "/cannot_dead", None), ("Kapat", "/can_dead", None))),
    ("Seviyem", "Kendi seviyen (/level)", (_S("sv", 40, "sayi"),), (("Ayarla", "/level {0}", None),)),
    ("Tam set", "Usta beceri + ekipman + efsun (/full_set)", (),
     (("Ver", "/full_set", "Takılı ekipmanın SİLİNİR, yerine tam set gelir. Devam?"),)),
    ("Beceriler usta", "Tüm beceriler + at en üst (/all_skill_master)", (), (("Uygula", "/all_skill_master", None),)),
    ("Beceri puanı", "Dağıtılacak puan (/setskillpoint)", (_S("puan", 40, "sayi"),),
     (("Ayarla", "/setskillpoint {0}", None),)),
    ("Stat hakkı", "Stat sıfırlama hakkı 12 olur (/stat_reset)", (), (("Uygula", "/stat_reset", None),)),
    ("Zave ekle", "Kendine ekler, eksi yazarsan düşer (/set)", (_S("miktar", 90, "sayi"),),
     (("Ekle", "/set {ben} gold {0}", None),)),
    ("Etkileri temizle", "Üstündeki tüm etkiler (/do_clear_affect)", (), (("Temizle", "/do_clear_affect", None),)),
    ("At", "Çağır / bin-in (/horse_summon, /horse_ride)", (),
     (("Çağır", "/horse_summon", None), ("Bin / İn", "/horse_ride", None))),
)

GM_DUNYA = (
    ("Işınlan", "Bu haritada koordinata (/goto)", (_S("x", 46, "sayi"), _S("y", 46, "sayi")),
     (("Git", "/goto {0} {1}", None),)),
    ("Canavar çağır", "Yanına, en fazla 20 (/mob)", (_S("no", 56, "sayi"), _S("adet", 34, "sayi", "1")),
     (("Çağır", "/mob {0} {1}", None),)),
    ("Saldırgan canavar", "Kendiliğinden saldırır (/ma)", (_S("no", 56, "sayi"),), (("Çağır", "/ma {0}", None),)),
    ("Haritaya dağıt", "Haritada rastgele yere (/mm)", (_S("no", 56, "sayi"),), (("Çağır", "/mm {0}", None),)),
    ("Temizle", "Canavar + NPC siler, köyde kullanma! (/purge)", (),
     (("10 metre", "/purge", None),
      ("Geniş alan", "/purge all", "Görüş alanındaki TÜM canavar ve NPC'ler silinsin mi?"))),
    ("Zayıflat", "Canavarların canı 10'a iner (/weaken)", (),
     (("10 metre", "/weaken", None), ("Geniş alan", "/weaken all", None))),
    ("Yeniden doğur", "Canavarları yeniden doğurur (/respawn)", (),
     (("Etraf", "/respawn", None), ("Her yer", "/respawn all", None))),
    ("Canavar sayısı", "Bu haritadaki (/get_mob_count)", (), (("Say", "/get_mob_count", None),)),
)

GM_ESYA = (
    ("Eşya ver", "Kendine (/item)", (_S("no", 56, "sayi"), _S("adet", 34, "sayi", "1")),
     (("Ver", "/item {0} {1}", None),)),
    ("Beceri kitabı", "Beceri numarasıyla (/book)", (_S("no", 50, "sayi"),), (("Ver", "/book {0}", None),)),
    ("Envanteri sil", "Envanterdeki TÜM eşyalar (/ipurge inv)", (),
     (("Sil", "/ipurge inv", "Envanterindeki TÜM eşyalar silinsin mi?"),)),
    ("Ekipmanı sil", "Takılı ekipman (/ipurge equip)", (), (("Sil", "/ipurge equip", "Takılı ekipmanın silinsin mi?"),)),
    ("Simyayı sil", "Ejderha taşları (/ipurge ds)", (), (("Sil", "/ipurge ds", "Ejderha taşların silinsin mi?"),)),
)

GM_SUNUCU = (
    ("Görevleri yenile", "Sadece bulunduğun kanal (/reload q)", (), (("Yenile", "/reload q", None),)),
    ("Tabloları yenile", "Eşya / canavar tabloları (/reload p)", (), (("Yenile", "/reload p", None),)),
    ("Diğer yenile", "(/reload w, b, z, m)", (),
     (("Çark", "/reload w", None), ("Bilet", "/reload b", None), ("Market", "/reload z", None),
      ("Boss", "/reload m", None))),
    ("Event flag", "Bayrak yaz (/eventflag)", (_S("ad", 110, "kelime"), _S("değer", 50, "sayi")),
     (("Yaz", "/eventflag {0} {1}", None),)),
    ("Bayrakları göster", "Tüm event flag listesi (/geteventflag)", (), (("Göster", "/geteventflag", None),)),
    ("Online sayısı", "Giriş yapmış oyuncu (/online)", (), (("Göster", "/online", None),)),
    ("Bakım", "Sunucuyu bakıma alır", (_S("sn", 40, "sayi", "300"), _S("süre", 40, "sayi", "900")),
     (("Başlat", "/start_maintenance {0} {1}", "Bakım {0} sn sonra başlasın mı? Sunucu {1} sn kapalı kalacak."),
      ("İptal", "/cancel_maintenance", None))),
)

GM_BOT = (
    ("Bot oluştur", "(/bot_spawn_a, b, c)", (_S("adet", 40, "sayi", "10"),),
     (("Kırmızı", "/bot_spawn_a {0}", None), ("Sarı", "/bot_spawn_b {0}", None), ("Mavi", "/bot_spawn_c {0}", None))),
    ("Karışık bot", "Krallık karışık (/bot_spawn)", (_S("adet", 40, "sayi", "10"),),
     (("Oluştur", "/bot_spawn {0}", None),)),
    ("Sabit bot", "Kalıcı (/bot_sabit)", (_S("adet", 28, "sayi", "5"), _S("metre", 32, "sayi", "10")),
     (("Koy", "/bot_sabit {0}", None), ("Sil", "/bot_sabit sil {1}", "{1} metre içindeki sabit botlar silinsin mi?"),
      ("Liste", "/bot_sabit liste", None))),
    ("Seviye aralığı", "Yeni botlar (/bot_level)", (_S("en az", 36, "sayi", "1"), _S("en çok", 36, "sayi", "40")),
     (("Ayarla", "/bot_level {0} {1}", None),)),
    ("Bot hızı", "Hareket / saldırı eki (/bot_hiz)", (_S("hareket", 36, "sayi", "20"), _S("saldırı", 36, "sayi", "20")),
     (("Ayarla", "/bot_hiz {0} {1}", None),)),
    ("Binek", "(/bot_mount)", (),
     (("Normal", "/bot_mount on", None), ("Çok", "/bot_mount full", None), ("Kapalı", "/bot_mount off", None))),
    ("Dövüşte binek", "Varek / boss dövüşünde (/bot_mount_attack)", (),
     (("Aç", "/bot_mount_attack on", None), ("Kapat", "/bot_mount_attack off", None))),
    ("Balıkçılık", "Botlar olta sallar (/bot_fishing)", (),
     (("Aç", "/bot_fishing on", None), ("Kapat", "/bot_fishing off", None))),
    ("Debug", "Her adımı yazar, yavaşlatır (/bot_debug)", (),
     (("Aç", "/bot_debug on", "Bot debug sunucuyu yavaşlatır. Açılsın mı?"), ("Kapat", "/bot_debug off", None))),
    ("Bot sayısı", "Sunucudaki toplam (/bot_total)", (), (("Göster", "/bot_total", None),)),
    ("Bot ayarları", "Dosyaları yeniden yükler (/bot_reload)", (), (("Yenile", "/bot_reload", None),)),
    ("Katıldı duyurusu", "'Oyuna yeni başladı' (/notice_bot)", (_S("sn", 44, "sayi", "120"),),
     (("Başlat", "/notice_bot start {0}", None), ("Durdur", "/notice_bot stop", None))),
    ("Bot sil", "İsimle tek bot (/bot_delete_name)", (_S("ad", 100, "kelime"),),
     (("Sil", "/bot_delete_name {0}", None),)),
    ("Tüm botları sil", "Sunucudaki BÜTÜN botlar (/bot_delete)", (),
     (("Sil", "/bot_delete", "Sunucudaki TÜM botlar silinsin mi?"),)),
)


def _LoncaSatiri(etiket, ipucu, loncalar):
    return (etiket, ipucu, (_S("adet", 36, "sayi", "5"),),
            tuple((lonca, "/bot_lonca %s {0}" % lonca, None) for lonca in loncalar))


GM_BOT_LONCA = (
    _LoncaSatiri("Kırmızı 1", "bot loncası", ("TALDREMLAR", "KIZILKAN", "YENICERILER")),
    _LoncaSatiri("Kırmızı 2", "", ("KARAKARTAL", "ALEVLER", "SAVASCILAR")),
    _LoncaSatiri("Kırmızı 3", "", ("DEMIRYUMRUK", "KANLIKILIC")),
    _LoncaSatiri("Kırmızı 4", "", ("KIZILEJDER", "OSMANLILAR")),
    _LoncaSatiri("Sarı 1", "bot loncası", ("ALTINKARTAL", "GUNESOGLU", "AKINCILAR")),
    _LoncaSatiri("Sarı 2", "", ("ALTINASLAN", "SARIKURTLAR", "KUMFIRTINA")),
    _LoncaSatiri("Sarı 3", "", ("KAPLANLAR", "SIMSEKLER")),
    _LoncaSatiri("Sarı 4", "", ("SELCUKLU", "COLKURDU")),
    _LoncaSatiri("Mavi 1", "bot loncası", ("MAVIEJDER", "DENIZKURDU", "BUZKALKAN")),
    _LoncaSatiri("Mavi 2", "", ("GOKBORU", "FIRTINALAR", "AYISIGI")),
    _LoncaSatiri("Mavi 3", "", ("KARABULUT", "YILDIZLAR")),
    _LoncaSatiri("Mavi 4", "", ("BUZKIRAN", "OKYANUS")),
    ("Lonca listesi", "Krallık + bot sayıları (/bot_lonca liste)", (), (("Göster", "/bot_lonca liste", None),)),
    ("İlan süresi", "Lonca alım ilanı, dakika (0 = kapalı)", (_S("dk", 36, "sayi", "2"),),
     (("Ayarla", "/bot_lonca mesaj {0}", None),)),
    ("Loncadan çıkar", "Bot loncası adı (/bot_lonca sil)", (_S("lonca", 100, "kelime"),),
     (("Çıkar", "/bot_lonca sil {0}", None),)),
)

GM_BOT_BINEK = (
    ("Binek 1", "Seyis binekleri, oran (0 = kapalı)", (_S("oran", 36, "sayi", "50"),),
     (("Aslan", "/bot_binek 20113 {0}", None), ("Beyaz At", "/bot_binek 20101 {0}", None))),
    ("Binek 2", "", (_S("oran", 36, "sayi", "15"),),
     (("Kahverengi", "/bot_binek 20102 {0}", None), ("Siyah At", "/bot_binek 20103 {0}", None))),
    ("Binek listesi", "Oranlar + kaç bot hangi binekte (/bot_binek liste)", (), (("Göster", "/bot_binek liste", None),)),
    ("Yeniden bindir", "Botlar yeni orana göre biner (/bot_binek yenile)", (), (("Uygula", "/bot_binek yenile", None),)),
    ("Kaydet", "Oranlar dosyaya yazılır, kalıcı olur (/bot_binek kaydet)", (),
     (("Kaydet", "/bot_binek kaydet", "Binek oranları dosyaya yazılsın mı?"),)),
)

OYUNCU_KOMUTLARI = (
    ("Sustur", "Sohbet yasağı, dakika (/block_chat)", (_S("dk", 44, "sayi", "30"),),
     (("Sustur", "/block_chat {ad} {0}m", "{ad} {0} dakika susturulsun mu?"), ("Kaldır", "/block_chat {ad} 0", None))),
    ("Ban", "Hesap yasağı, 0 gün = kalıcı", (_S("gün", 40, "sayi", "7"),),
     (("Banla", "@BAN {ad} {0}", "{ad} hesabı {0} gün banlansın mı? (0 = kalıcı) Oyundan da atılır."),
      ("Kaldır", "@BANKALDIR {ad}", "{ad} banı kaldırılsın mı?"))),
    ("Seviye ver", "Seviyeyi ayarlar, statlar sıfırlanır (/advance)", (_S("sv", 40, "sayi"),),
     (("Ver", "/advance {ad} {0}", "{ad} seviyesi {0} yapılsın mı? Stat puanları sıfırlanır."),)),
    ("Zave ekle", "Ekler; eksi yazarsan düşer (/set)", (_S("miktar", 90, "sayi"),),
     (("Ekle", "/set {ad} gold {0}", "{ad} yangına {0} eklensin mi? (eksi = düşer)"),)),
    ("Görev bayrağı", "(/setqf)", (_S("bayrak", 120, "kelime"), _S("değer", 40, "sayi")),
     (("Yaz", "/setqf {0} {1} {ad}", None),)),
)

DUYURULAR = (
    ("Duyuru", "Tüm sunucuya, sohbet satırında (/notice)", (_S("", 0, "varek"),), (("Gönder", "/notice {0}", None),)),
    ("Büyük duyuru", "Tüm sunucuya, ekranın ortasında (/big_notice)", (_S("", 0, "varek"),),
     (("Gönder", "/big_notice {0}", None),)),
    ("Harita duyurusu", "Sadece bulunduğun haritaya (/notice_map)", (_S("", 0, "varek"),),
     (("Gönder", "/notice_map {0}", None),)),
)

KOMUT_PENCERELERI = {
    "gm": ("GM Komutları",
           (("Karakter", GM_KARAKTER), ("Dünya", GM_DUNYA), ("Eşya", GM_ESYA), ("Sunucu", GM_SUNUCU), ("Bot", GM_BOT),
            ("Bot Lonca", GM_BOT_LONCA), ("Binek", GM_BOT_BINEK)),
           False, "Sonuç sohbet penceresinde görünür."),
    "oyuncu": ("Oyuncu İşlemleri", (("", OYUNCU_KOMUTLARI),), True, "Sustur, ban, seviye ve zave onay sorar."),
    "duyuru": ("Duyurular", (("", DUYURULAR),), False, "Duyuru hemen herkese gider, geri alınamaz."),
}


def _Doldur(sablon, degerler, ad, ben):
    """The template with its placeholders filled; a typed brace is a value, never a placeholder."""
    return sablon.format(*degerler, ad=ad, ben=ben)


def _OndalikTam(metin):
    """The canonical decimal form of a signed run of digits, or None."""
    govde = metin[1:] if metin[:1] in ("+", "-") else metin
    if not govde or not all("0" <= c <= "9" for c in govde):
        return None
    return str(int(metin))


class KomutPenceresi(_Pano105):
    GENISLIK = 480
    SATIR = 38
    VAREK_SATIRI = 98
    VAREK_KUTU_SATIR = 3

    def __init__(self, baslik, sekmeler, oyuncu, notu):
        _Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.sekmeler = sekmeler
        self.parcalar = []
        self.sekmeParca = []
        self.sekmeDugmeleri = []
        self.girdiler = []
        self.soru = None
        self.bekleyenKomut = None
        self.bekleyenTemizle = ()
        kapat = ui.__mem_func__(self.Close)
        ust = 62 if len(sekmeler) > 1 else 38
        if oyuncu:
            ust += 48
        boylar = [[self.__Boy(s) for s in satirlar] for ad, satirlar in sekmeler]
        icerik = max([sum(b) + 16 for b in boylar]) if boylar else 0
        self.SetSize(self.GENISLIK, ust + icerik + 44)
        self.SetCenterPosition()
        self.SetTitleName(baslik)
        self.SetCloseEvent(kapat)
        if len(sekmeler) > 1:
            x = 14
            for i, (ad, satirlar) in enumerate(sekmeler):
                boy = "large"
                if len(sekmeler) > 5 and len(ad) <= (6 if len(sekmeler) > 6 else 5):
                    boy = "middle"
                dugme = _Dugme(self, ad, x, 38, boy, ui.__mem_func__(self.SekmeSec), (i,), YAZI_ORTA, _Secim105,
                               SEKME_DUGME)
                self.sekmeDugmeleri.append(dugme)
                x += dugme.GetWidth() + 3
        self.adYazi = None
        if oyuncu:
            cubuk = ust - 48
            self.parcalar.append(_Ince(self, 10, cubuk, 460, 44))
            self.parcalar.append(_Yazi(self, "Oyuncu adı", 24, cubuk + 14, BEJ))
            cerceve, self.adYazi = _Kutu(self, 110, cubuk + 12, 150, 24, "", kapat)
            self.parcalar.append(cerceve)
            self.parcalar.append(_Dugme(self, "Online", 272, cubuk + 11, "middle", ui.__mem_func__(self.Gonder),
                                        ("/user",), YAZI_ORTA))
            self.parcalar.append(_Dugme(self, "Toplam Sayı", 338, cubuk + 11, "large", ui.__mem_func__(self.Gonder),
                                        ("/who",), YAZI_ORTA))
        self.parcalar.append(_Ince(self, 10, ust, 460, icerik))
        for t, (ad, satirlar) in enumerate(sekmeler):
            self.sekmeParca.append([])
            self.girdiler.append([])
            y = ust + 8
            for i, s in enumerate(satirlar):
                self.__SatirKur(t, i, s, 18, y, 444, boylar[t][i], kapat)
                y += boylar[t][i]
        self.mesajYazi = _Yazi(self, notu, 18, ust + icerik + 10, SARI, YAZI_ORTA)
        self.SekmeSec(0)

    def __VarekSatiri(self, s):
        return len(s[2]) == 1 and s[2][0][3] == "varek"

    def __Boy(self, s):
        return self.VAREK_SATIRI if self.__VarekSatiri(s) else self.SATIR

    def __SatirKur(self, t, i, s, x, y, w, h, kacis):
        parcalar = self.sekmeParca[t]
        if i % 2 == 0:
            parcalar.append(_Cubuk(self, x, y, w, h - 4, SATIR_ZEMIN))
        parcalar.append(_Yazi(self, s[0], x + 8, y + 2, BEJ))
        parcalar.append(_Yazi(self, s[1], x + 8, y + 18, SONUK, YAZI_KUCUK))
        varek = self.__VarekSatiri(s)
        satir = y + 34 if varek else y + 6
        sag = x + w - 6
        for k in range(len(s[3]) - 1, -1, -1):
            yazi = s[3][k][0]
            dugme = _Dugme(self, yazi, 0, satir, "large" if len(yazi) > 8 else "middle",
                           ui.__mem_func__(self.Calistir), (t, i, k), YAZI_ORTA)
            sag -= dugme.GetWidth()
            dugme.SetPosition(sag, satir)
            sag -= 4
            parcalar.append(dugme)
        kutular = []
        if varek:
            cerceve, kutu = _Kutu(self, x + 8, satir, sag - 6 - (x + 8), 150, s[2][0][2], kacis, self.VAREK_KUTU_SATIR)
            parcalar.extend((cerceve, kutu))
            kutular.append(kutu)
        else:
            imlec = sag - 6
            for etiket, genislik, varsayilan, tur in reversed(s[2]):
                imlec -= genislik
                cerceve, kutu = _Kutu(self, imlec, satir, genislik, 30 if tur == "kelime" else 12, varsayilan, kacis)
                parcalar.extend((cerceve, kutu))
                kutular.insert(0, kutu)
                if etiket:
                    yazi = _Yazi(self, etiket, 0, satir + 3, GRI, YAZI_KUCUK)
                    imlec = imlec - yazi.GetTextSize()[0] - 4
                    yazi.SetPosition(imlec, satir + 3)
                    parcalar.append(yazi)
                imlec -= 8
        self.girdiler[t].append(kutular)

    def SekmeSec(self, sekme):
        for i, dugme in enumerate(self.sekmeDugmeleri):
            if i == sekme:
                dugme.Down()
            else:
                dugme.SetUp()
        for t, parcalar in enumerate(self.sekmeParca):
            if t != sekme:
                for kutular in self.girdiler[t]:
                    for kutu in kutular:
                        kutu.KillFocus()
            for parca in parcalar:
                if t == sekme:
                    parca.Show()
                else:
                    parca.Hide()

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        for satirlar in self.girdiler:
            for kutular in satirlar:
                for kutu in kutular:
                    kutu.KillFocus()
        if self.adYazi is not None:
            self.adYazi.KillFocus()
        if self.soru is not None:
            self.soru.Close()
        self.Hide()

    def OnUpdate(self):
        ZamanAsimi()

    def MesajYaz(self, varek):
        self.mesajYazi.SetText(varek)

    def Temizle(self):
        self.Close()
        self.soru = None
        self.girdiler = []
        self.sekmeParca = []
        self.parcalar = []

    # Running a button -------------------------------------------------------------------------

    def Calistir(self, t, i, j):
        etiket, ipucu, alanlar, dugmeler = self.sekmeler[t][1][i]
        yazi, sablon, soru = dugmeler[j]
        degerler = []
        for k, (alan, genislik, varsayilan, tur) in enumerate(alanlar):
            metin = self.girdiler[t][i][k].GetText().strip()
            if tur == "sayi":
                metin = _OndalikTam(metin)
                if metin is None:
                    self.MesajYaz("%s: sayı gir (%s)." % (etiket, alan))
                    return
            if not metin or (tur == "kelime" and " " in metin):
                self.MesajYaz("%s: %s boş ya da boşluklü." % (etiket, alan or "varek"))
                return
            degerler.append(metin)
        ad = ""
        if "{ad}" in sablon:
            if self.adYazi is not None:
                ad = self.adYazi.GetText().strip()
            if not ad or " " in ad:
                self.MesajYaz("Önce oyuncu adını yaz.")
                return
        ben = player.GetName() if "{ben}" in sablon else ""
        komut = _Doldur(sablon, degerler, ad, ben)
        temizle = tuple(self.girdiler[t][i][k] for k, alan in enumerate(alanlar) if alan[3] == "varek")
        if soru:
            self.__Onayla(_Doldur(soru, degerler, ad, ben), komut, temizle)
        else:
            self.__Yolla(komut, temizle)

    def Gonder(self, komut):
        net.SendChatPacket(komut)
        self.MesajYaz("Gönderildi: " + komut)

    def __Yolla(self, komut, temizle):
        if komut.startswith("@"):
            kanal = komut[1:]
            if kanal.startswith("BAN "):
                _BanAdi(kanal.split(" ")[1])
            if KomutGonder(kanal, self):
                self.MesajYaz(MESAJLAR["gonderildi"])
        else:
            self.Gonder(komut)
        self.__Temizle(temizle)

    def __Temizle(self, kutular):
        for kutu in kutular:
            kutu.SetText("")
            kutu.KillFocus()

    def __Onayla(self, varek, komut, temizle=()):
        if self.soru is None:
            self.soru = _Soru105()
            self.soru.SetAcceptEvent(ui.__mem_func__(self.OnayEvet))
            self.soru.SetCancelEvent(ui.__mem_func__(self.OnayHayir))
        self.bekleyenKomut = komut
        self.bekleyenTemizle = temizle
        self.soru.SetText(varek)
        self.soru.Open()

    def OnayEvet(self):
        self.soru.Close()
        if self.bekleyenKomut:
            self.__Yolla(self.bekleyenKomut, self.bekleyenTemizle)
        self.bekleyenKomut = None
        self.bekleyenTemizle = ()

    def OnayHayir(self):
        self.soru.Close()
        self.bekleyenKomut = None
        self.bekleyenTemizle = ()


# ---------------------------------------------------------------------------------------------
# World boss window

class DunyaBossPenceresi(_Pano105):
    GENISLIK = 480
    BLOK = 112

    def __init__(self):
        _Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.parcalar = []
        self.satirlar = []
        self.sonMesaj = ""
        kacis = ui.__mem_func__(self.Close)
        ust = 38
        self.SetSize(self.GENISLIK, ust + len(BOSSLAR) * (self.BLOK + 6) + 50)
        self.SetCenterPosition()
        self.SetTitleName("Dünya Bossu")
        self.SetCloseEvent(kacis)
        y = ust
        for i in range(len(BOSSLAR)):
            self.__BlokKur(i, y, kacis)
            y += self.BLOK + 6
        self.mesajYazi = _Yazi(self, "", 18, y + 2, SARI, YAZI_ORTA)
        self.parcalar.append(_Yazi(self, "Kaydet: tüm kanallara hemen gider. Kapalı boss doğmaz.", 18, y + 22, SONUK,
                                   YAZI_KUCUK))
        self.Doldur()

    def __BlokKur(self, i, y, kacis):
        satir = BOSSLAR[i]
        p = self.parcalar
        s = {}

        def kutu(x, yy, genislik, azami, anahtar):
            cerceve, s[anahtar] = _Kutu(self, x, yy, genislik, azami, "", kacis)
            p.append(cerceve)

        def dugme(varek, x, yy, boy, olay, *arg):
            p.append(_Dugme(self, varek, x, yy, boy, ui.__mem_func__(olay), arg))

        p.append(_Ince(self, 10, y, 460, self.BLOK))
        p.append(_Yazi(self, satir[1], 24, y + 10, BASLIK_RENK, YAZI_BASLIK))
        p.append(_Yazi(self, satir[2], 24, y + 32, SONUK, YAZI_KUCUK))
        s["durum"] = _Yazi(self, "", 250, y + 13, GRI, YAZI)
        dugme("Aç", 322, y + 10, "middle", self.Ac, i)
        dugme("Kapat", 390, y + 10, "middle", self.Kapa, i)
        p.append(_Yazi(self, "Gün", 24, y + 55, BEJ, YAZI))
        dugme("<", 56, y + 52, "small", self.GunDegistir, i, -1)
        s["gunYazi"] = _Yazi(self, "", 150, y + 55, BEJ, YAZI, True)
        dugme(">", 201, y + 52, "small", self.GunDegistir, i, 1)
        p.append(_Yazi(self, "Saat", 262, y + 55, BEJ, YAZI))
        kutu(298, y + 52, 30, 2, "saat")
        p.append(_Yazi(self, ":", 332, y + 55, BEJ, YAZI))
        kutu(340, y + 52, 30, 2, "dk")
        p.append(_Yazi(self, "Can", 24, y + 85, BEJ, YAZI))
        kutu(56, y + 82, 104, 10, "can")
        p.append(_Yazi(self, "Yenileme", 172, y + 85, BEJ, YAZI))
        kutu(232, y + 82, 32, 3, "yuzde")
        p.append(_Yazi(self, "% her", 268, y + 85, BEJ, YAZI))
        kutu(304, y + 82, 36, 3, "sn")
        p.append(_Yazi(self, "sn", 344, y + 85, BEJ, YAZI))
        dugme("Kaydet", 372, y + 82, "large", self.Kaydet, i)
        s["gun"] = satir[3]
        self.satirlar.append(s)

    def Doldur(self):
        for i, s in enumerate(self.satirlar):
            bilinen, aktif, gun, saat, dk, can, yuzde, sn = _DBossDeger(i)
            s["gun"] = gun
            s["gunYazi"].SetText(GUNLER[gun + 1])
            if not bilinen:
                s["durum"].SetText("...")
                s["durum"].SetPackedFontColor(GRI)
            elif aktif:
                s["durum"].SetText("AÇIK")
                s["durum"].SetPackedFontColor(YESIL)
            else:
                s["durum"].SetText("KAPALI")
                s["durum"].SetPackedFontColor(TURUNCU)
            s["saat"].SetText("%02d" % saat)
            s["dk"].SetText("%02d" % dk)
            s["can"].SetText("%d" % can)
            s["yuzde"].SetText("%d" % yuzde)
            s["sn"].SetText("%d" % sn)

    def GunDegistir(self, i, yon):
        s = self.satirlar[i]
        s["gun"] = (s["gun"] + 1 + yon) % len(GUNLER) - 1
        s["gunYazi"].SetText(GUNLER[s["gun"] + 1])

    def Ac(self, i):
        self.__Kaydet(i, 1)

    def Kapa(self, i):
        self.__Kaydet(i, 0)

    def Kaydet(self, i):
        kayit = _dboss.get(BOSSLAR[i][0])
        if kayit is None:
            self.MesajYaz(MESAJLAR["cevapsiz"])
            return
        self.__Kaydet(i, kayit[0])

    def __Kaydet(self, i, aktif):
        vnum = BOSSLAR[i][0]
        s = self.satirlar[i]
        sayilar = _Tamlar(*[s[k].GetText() for k in ("saat", "dk", "can", "yuzde", "sn")])
        if sayilar is None:
            self.MesajYaz(MESAJLAR["hata_sayi"])
            return
        saat, dk, can, yuzde, sn = sayilar
        if not (0 <= saat <= 23 and 0 <= dk <= 59):
            self.MesajYaz(MESAJLAR["hata_saat"])
            return
        if not 1 <= can <= 2000000000:
            self.MesajYaz(MESAJLAR["hata_can"])
            return
        if not (0 <= yuzde <= 100 and 1 <= sn <= 255):
            self.MesajYaz(MESAJLAR["hata_yenileme"])
            return
        gun = s["gun"]
        _dboss_yollanan[vnum] = (aktif, 1000000 + (gun + 1) * 10000 + saat * 100 + dk, can, yuzde * 1000 + sn)
        if KomutGonder("DBAYAR %d %d %d %d %d %d %d %d" % (vnum, aktif, gun, saat, dk, can, yuzde, sn), self):
            self.MesajYaz(MESAJLAR["gonderildi"])

    def MesajYaz(self, varek):
        self.sonMesaj = varek
        self.mesajYazi.SetText(varek)

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        for s in self.satirlar:
            for anahtar in ("saat", "dk", "can", "yuzde", "sn"):
                s[anahtar].KillFocus()
        self.Hide()

    def Temizle(self):
        self.Close()
        self.satirlar = []
        self.parcalar = []

    def OnUpdate(self):
        ZamanAsimi()


_SINIFLAR["dboss"] = DunyaBossPenceresi


# ---------------------------------------------------------------------------------------------
# Fugitive places window: asks the server through chat commands and refreshes itself.

class KacakYerPenceresi(_Pano105):
    GENISLIK = 440
    SATIR = 10
    YENILEME = 15.0

    def __init__(self):
        _Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.satirlar = []
        self.parcalar = []
        self.sonMesaj = ""
        self.sonIstek = 0.0
        blok = 12 + self.SATIR * 26
        self.SetSize(self.GENISLIK, 38 + blok + 56)
        self.SetCenterPosition()
        self.SetTitleName("Kaçak Konumları")
        self.SetCloseEvent(ui.__mem_func__(self.Close))
        self.parcalar.append(_Ince(self, 10, 38, self.GENISLIK - 20, blok))
        for i in range(self.SATIR):
            yazi = _Yazi(self, "", 22, 50 + 26 * i, BEJ, YAZI)
            dugme = _Dugme(self, "Git", self.GENISLIK - 86, 46 + 26 * i, "middle", ui.__mem_func__(self.Git), (i,))
            dugme.Hide()
            self.satirlar.append((yazi, dugme))
        alt = 38 + blok + 6
        self.mesajYazi = _Yazi(self, "", 18, alt + 3, SARI, YAZI_ORTA)
        self.parcalar.append(_Dugme(self, "Yenile", self.GENISLIK - 106, alt, "large", ui.__mem_func__(self.Yenile)))
        self.parcalar.append(_Yazi(self, "Kaçak'lar Kanal 1'de; Git için CH1'de ol.", 18, alt + 28, SONUK, YAZI_KUCUK))
        self.Doldur()

    def Doldur(self):
        gecen = int(app.GetTime() - _kacak_yer_saat) if _kacak_yer_saat else 0
        for i, (yazi, dugme) in enumerate(self.satirlar):
            if i < len(_kacak_yer):
                slot, harita, x, y, kalan = _kacak_yer[i]
                dakika = max(0, kalan - gecen) // 60
                yazi.SetText("%d) %s  %d, %d  %d dk" % (i + 1, _KacakHaritaAdi(harita), x, y, dakika))
                dugme.Show()
            else:
                yazi.SetText("")
                dugme.Hide()
        if not _kacak_yer_saat:
            self.MesajYaz("...")
        elif not _kacak_yer:
            self.MesajYaz("Sahada Kaçak yok.")
        elif len(_kacak_yer) > self.SATIR:
            self.MesajYaz("%d Kaçak sahada (ilk %d; hepsi: /kacak nerede)." % (len(_kacak_yer), self.SATIR))
        else:
            self.MesajYaz("%d Kaçak sahada." % len(_kacak_yer))

    def Git(self, i):
        if i < len(_kacak_yer):
            net.SendChatPacket("/kacak git %d" % _kacak_yer[i][0])

    def Yenile(self):
        self.sonIstek = app.GetTime()
        net.SendChatPacket("/kacak nerede panel")

    def MesajYaz(self, varek):
        self.sonMesaj = varek
        self.mesajYazi.SetText(varek)

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        self.Hide()

    def Temizle(self):
        self.Close()
        self.satirlar = []
        self.parcalar = []

    def OnUpdate(self):
        if app.GetTime() - self.sonIstek >= self.YENILEME:
            self.Yenile()


_SINIFLAR["kacakyer"] = KacakYerPenceresi


def _YaninaKoy(pencere, ebeveyn):
    """Places the window beside its opener at the same top: right of it, or left of it when the
    screen ends first, never at a negative x."""
    x, y = ebeveyn.GetGlobalPosition()
    nx = x + ebeveyn.GetWidth() + 6
    if nx + pencere.GetWidth() > wndMgr.GetScreenWidth():
        nx = max(x - pencere.GetWidth() - 6, 0)
    pencere.SetPosition(nx, y)


def _Goster(pencere, goster):
    if goster:
        pencere.Show()
    else:
        pencere.Hide()


def _KacakYerAc(ebeveyn):
    pencere = _Pencere("kacakyer")
    if ebeveyn is not None:
        _YaninaKoy(pencere, ebeveyn)
    pencere.Open()
    pencere.Yenile()


# ---------------------------------------------------------------------------------------------
# Fugitive event window

class KacakPenceresi(_Pano105):
    GENISLIK = 480
    BLOK = 206

    def __init__(self):
        _Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.s = {}
        self.parcalar = []
        self.sonMesaj = ""
        self.haritaSira = 0
        kacis = ui.__mem_func__(self.Close)
        self.SetSize(self.GENISLIK, 38 + self.BLOK + 6 + 50)
        self.SetCenterPosition()
        self.SetTitleName("Kaçak Etkinliği")
        self.SetCloseEvent(kacis)
        p, s = self.parcalar, self.s

        def yazi(varek, x, y, renk=None, yazitipi=YAZI, orta=False):
            parca = _Yazi(self, varek, x, y, renk, yazitipi, orta)
            p.append(parca)
            return parca

        def kutu(anahtar, x, y, genislik, azami):
            cerceve, s[anahtar] = _Kutu(self, x, y, genislik, azami, "", kacis)
            p.append(cerceve)

        def dugme(varek, x, y, boy, olay, *arg):
            p.append(_Dugme(self, varek, x, y, boy, ui.__mem_func__(olay), arg))

        p.append(_Ince(self, 10, 38, 460, self.BLOK))
        yazi("Kaçak", 24, 48, BASLIK_RENK, YAZI_BASLIK)
        yazi("CH1'de çıkar, bulan keser", 24, 70, SONUK, YAZI_KUCUK)
        s["durum"] = yazi("", 250, 51, GRI)
        dugme("Aç", 322, 48, "middle", self.Ac)
        dugme("Kapat", 390, 48, "middle", self.Kapa)
        yazi("Her", 24, 93, BEJ)
        kutu("pencere", 56, 90, 32, 2)
        yazi("saatte bir", 92, 93, BEJ)
        yazi("Ön duyuru", 190, 93, BEJ)
        kutu("onduyuru", 262, 90, 32, 2)
        yazi("dk (0 = yok)", 298, 93, BEJ)
        yazi("Ömür", 24, 123, BEJ)
        kutu("omur", 64, 120, 40, 3)
        yazi("dk", 108, 123, BEJ)
        yazi("Saat", 190, 123, BEJ)
        kutu("saat", 226, 120, 52, 5)
        yazi("(boş = rastgele)", 284, 123, SONUK, YAZI_KUCUK)
        yazi("Harita", 24, 153, BEJ)
        dugme("<", 66, 150, "small", self.HaritaKaydir, -1)
        s["harita"] = yazi("", 204, 153, SARI, YAZI, True)
        dugme(">", 300, 150, "small", self.HaritaKaydir, 1)
        dugme("Kaydet", 372, 150, "large", self.Kaydet)
        s["sahada"] = yazi("", 24, 183, GRI)
        yazi("Adet", 256, 183, BEJ)
        kutu("adet", 294, 180, 28, 2)
        dugme("Şimdi Çıkar", 372, 180, "large", self.SimdiCikar)
        yazi("Sahadakilerin yeri ve Git (sadece GM)", 24, 213, SONUK, YAZI_KUCUK)
        dugme("Nerede?", 372, 210, "large", self.Nerede)
        self.mesajYazi = _Yazi(self, "", 18, 252, SARI, YAZI_ORTA)
        yazi("Saat boşsa rastgele an. Şimdi Çıkar seçili haritada çıkarır.", 18, 272, SONUK, YAZI_KUCUK)
        self.Doldur()

    def Doldur(self):
        var, aktif, pencere, onduyuru, omur, canli, harita, saat, adet, sahada = _KacakDeger()
        s = self.s
        if not var:
            s["durum"].SetText("...")
            s["durum"].SetPackedFontColor(GRI)
        elif aktif:
            s["durum"].SetText("AÇIK")
            s["durum"].SetPackedFontColor(YESIL)
        else:
            s["durum"].SetText("KAPALI")
            s["durum"].SetPackedFontColor(TURUNCU)
        s["pencere"].SetText("%d" % pencere)
        s["onduyuru"].SetText("%d" % onduyuru)
        s["omur"].SetText("%d" % omur)
        s["adet"].SetText("%d" % adet)
        s["saat"].SetText("%02d:%02d" % ((saat - 1) // 60, (saat - 1) % 60) if 1 <= saat <= 1440 else "")
        self.haritaSira = _KacakHaritaSira(harita)
        self.HaritaYaz()
        gecen = app.GetGlobalTimeStamp() - canli if canli > 0 else -1
        if 0 <= gecen < omur * 60 and sahada != 0:
            if sahada > 1:
                metin = "Sahada: %d Kaçak (%d dk önce çıktı)" % (sahada, gecen // 60)
            else:
                metin = "Sahada: EVET (%d dk önce çıktı)" % (gecen // 60)
            renk = YESIL
        else:
            metin = "Sahada: yok" if var else "Sahada: ..."
            renk = GRI
        s["sahada"].SetText(metin)
        s["sahada"].SetPackedFontColor(renk)

    def HaritaYaz(self):
        self.s["harita"].SetText(KACAK_HARITALAR[self.haritaSira][1])

    def HaritaKaydir(self, yon):
        self.haritaSira = (self.haritaSira + yon) % len(KACAK_HARITALAR)
        self.HaritaYaz()

    def Ac(self):
        self.__Kaydet(1)

    def Kapa(self):
        self.__Kaydet(0)

    def Kaydet(self):
        if _kacak is None:
            self.MesajYaz(MESAJLAR["cevapsiz"])
            return
        self.__Kaydet(_kacak[0])

    def __Kaydet(self, aktif):
        global _kacak_yollanan
        sayilar = _Tamlar(*[self.s[k].GetText() for k in ("pencere", "onduyuru", "omur", "adet")])
        if sayilar is None:
            self.MesajYaz(MESAJLAR["hata_sayi"])
            return
        pencere, onduyuru, omur, adet = sayilar
        saat = _SaatCoz(self.s["saat"].GetText())
        if saat is None or not (1 <= pencere <= 48 and 0 <= onduyuru <= 60 and 1 <= omur <= 240 and 1 <= adet <= 20):
            self.MesajYaz(MESAJLAR["hata_kacak"])
            return
        harita = KACAK_HARITALAR[self.haritaSira][0]
        canli, sahada = (_kacak[4], _kacak[8]) if _kacak is not None else (0, -1)
        _kacak_yollanan = (aktif, pencere, onduyuru + 1, omur, canli, harita, saat, adet, sahada)
        if KomutGonder("KCAYAR %d %d %d %d %d %d %d" % (aktif, pencere, onduyuru, omur, harita, saat, adet), self):
            self.MesajYaz(MESAJLAR["gonderildi"])

    def Nerede(self):
        _KacakYerAc(self)

    def SimdiCikar(self):
        adet = _LeylaSayi(self.s["adet"].GetText()) or 0
        if not 1 <= adet <= 20:
            self.MesajYaz(MESAJLAR["hata_kacak"])
            return
        if KomutGonder("KCSIMDI %d %d" % (KACAK_HARITALAR[self.haritaSira][0], adet), self):
            self.MesajYaz(MESAJLAR["gonderildi"])

    def MesajYaz(self, varek):
        self.sonMesaj = varek
        self.mesajYazi.SetText(varek)

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        for anahtar in ("pencere", "onduyuru", "omur", "saat", "adet"):
            if anahtar in self.s:
                self.s[anahtar].KillFocus()
        self.Hide()

    def Temizle(self):
        self.Close()
        self.s = {}
        self.parcalar = []

    def OnUpdate(self):
        ZamanAsimi()


_SINIFLAR["kacak"] = KacakPenceresi


# ---------------------------------------------------------------------------------------------
# Rate room window: the EXP bonus whose flag moves from channel to channel.

class BereketPenceresi(_Pano105):
    GENISLIK = 480
    BLOK = 166
    SAYAC = 15.0

    def __init__(self):
        _Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.parcalar = []
        self.s = {}
        self.sonMesaj = ""
        self.yenile = 0.0
        self.sonSayac = 0.0
        kacis = ui.__mem_func__(self.Close)
        self.SetSize(self.GENISLIK, 38 + self.BLOK + 6 + 50)
        self.SetCenterPosition()
        self.SetTitleName("Bereketli Oda")
        self.SetCloseEvent(kacis)
        p, s = self.parcalar, self.s

        def yazi(varek, x, y, renk, yazitipi=YAZI):
            parca = _Yazi(self, varek, x, y, renk, yazitipi)
            p.append(parca)
            return parca

        def kutu(anahtar, x, y, genislik, azami):
            cerceve, s[anahtar] = _Kutu(self, x, y, genislik, azami, "", kacis)
            p.append(cerceve)

        p.append(_Ince(self, 10, 38, 460, self.BLOK))
        yazi("Bereketli Oda", 24, 48, BASLIK_RENK, YAZI_BASLIK)
        yazi("Örümcek Zindanı 2. Kat - bonus sadece bayrağın kanalında", 24, 70, SONUK, YAZI_KUCUK)
        s["durum"] = yazi("", 250, 51, GRI)
        p.append(_Dugme(self, "Aç", 322, 48, "middle", ui.__mem_func__(self.Ac)))
        p.append(_Dugme(self, "Kapat", 390, 48, "middle", ui.__mem_func__(self.Kapa)))
        yazi("Her", 24, 93, BEJ)
        kutu("sure", 56, 90, 40, 3)
        yazi("saatte kanal değişir", 100, 93, BEJ)
        yazi("EXP", 262, 93, BEJ)
        kutu("yuzde", 294, 90, 36, 3)
        yazi("%", 334, 93, BEJ)
        yazi("Bitiş", 24, 123, BEJ)
        kutu("bitis", 64, 120, 32, 2)
        yazi("gün sonra kapanır (0 = süresiz)", 100, 123, BEJ)
        p.append(_Dugme(self, "Kaydet", 372, 120, "large", ui.__mem_func__(self.Kaydet)))
        s["suan"] = yazi("", 24, 153, GRI)
        p.append(_Dugme(self, "Şimdi Değiştir", 372, 150, "large", ui.__mem_func__(self.SimdiDegistir), (),
                        YAZI_KUCUK))
        s["bitisyazi"] = yazi("", 24, 181, SONUK, YAZI_KUCUK)
        self.mesajYazi = _Yazi(self, "", 18, 212, SARI, YAZI_ORTA)
        yazi("Şimdi Değiştir: sıradaki kanala hemen geçer, süre baştan başlar.", 18, 232, SONUK, YAZI_KUCUK)
        self.Doldur()

    def __Simdi(self):
        return _bereket[6] + int(app.GetTime() - _bereket_saat)

    def Doldur(self):
        s = self.s
        if _bereket is None:
            s["durum"].SetText("...")
            s["durum"].SetPackedFontColor(GRI)
            for anahtar, varsayilan in (("sure", "24"), ("yuzde", "10"), ("bitis", "0")):
                if not s[anahtar].GetText():
                    s[anahtar].SetText(varsayilan)
            self.Sayac()
            return
        acik, sure, yuzde, bitis, kanal, sonraki, simdi, aktif = _bereket
        simdi = self.__Simdi()
        if aktif:
            s["durum"].SetText("AÇIK")
            s["durum"].SetPackedFontColor(YESIL)
        elif acik and bitis > 0 and simdi >= bitis:
            s["durum"].SetText("SÜRESİ DOLDU")
            s["durum"].SetPackedFontColor(TURUNCU)
        else:
            s["durum"].SetText("KAPALI")
            s["durum"].SetPackedFontColor(TURUNCU)
        s["sure"].SetText("%d" % sure)
        s["yuzde"].SetText("%d" % yuzde)
        s["bitis"].SetText("%d" % ((bitis - simdi + 86399) // 86400) if bitis > simdi else "0")
        self.Sayac()

    def Sayac(self):
        s = self.s
        if _bereket is None:
            s["suan"].SetText("Şu an: ...")
            s["suan"].SetPackedFontColor(GRI)
            s["bitisyazi"].SetText("")
            return
        acik, sure, yuzde, bitis, kanal, sonraki, simdi, aktif = _bereket
        simdi = self.__Simdi()
        if aktif and sonraki > simdi:
            m = (sonraki - simdi) // 60
            s["suan"].SetText("Şu an: Kanal %d - değişime %d sa %d dk" % (kanal, m // 60, m % 60))
            s["suan"].SetPackedFontColor(YESIL)
        elif aktif:
            s["suan"].SetText("Şu an: Kanal %d - değişiyor..." % kanal)
            s["suan"].SetPackedFontColor(YESIL)
        else:
            s["suan"].SetText("Şu an: kapalı, bayrak yok")
            s["suan"].SetPackedFontColor(GRI)
        if bitis > simdi:
            m = (bitis - simdi) // 60
            s["bitisyazi"].SetText("Bitiş: %d gün %d sa sonra kendiliğinden kapanır" % (m // 1440, (m % 1440) // 60))
        elif bitis > 0:
            s["bitisyazi"].SetText("Bitiş: süresi doldu")
        else:
            s["bitisyazi"].SetText("Bitiş: süresiz")

    def Ac(self):
        self.__Kaydet(1)

    def Kapa(self):
        self.__Kaydet(0)

    def Kaydet(self):
        if _bereket is None:
            self.MesajYaz(MESAJLAR["cevapsiz"])
            return
        self.__Kaydet(_bereket[0])

    def __Kaydet(self, acik):
        sayilar = _Tamlar(*[self.s[k].GetText() for k in ("sure", "yuzde", "bitis")])
        if sayilar is None:
            self.MesajYaz(MESAJLAR["hata_sayi"])
            return
        sure, yuzde, gun = sayilar
        if not (1 <= sure <= 720 and 1 <= yuzde <= 100 and 0 <= gun <= 60):
            self.MesajYaz(MESAJLAR["hata_bereket"])
            return
        if KomutGonder("BRAYAR %d %d %d %d" % (acik, sure, yuzde, gun), self):
            self.MesajYaz(MESAJLAR["gonderildi"])

    def SimdiDegistir(self):
        if KomutGonder("BRSIMDI", self):
            self.MesajYaz(MESAJLAR["gonderildi"])

    def YenileIste(self):
        self.yenile = app.GetTime() + 2.0

    def MesajYaz(self, varek):
        self.sonMesaj = varek
        self.mesajYazi.SetText(varek)

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        for anahtar in ("sure", "yuzde", "bitis"):
            if anahtar in self.s:
                self.s[anahtar].KillFocus()
        self.yenile = 0.0
        self.Hide()

    def Temizle(self):
        self.Close()
        self.s = {}
        self.parcalar = []

    def OnUpdate(self):
        ZamanAsimi()
        simdi = app.GetTime()
        if self.yenile and simdi >= self.yenile:
            self.yenile = 0.0
            KomutGonder("BRLISTE", self)
        if simdi - self.sonSayac >= self.SAYAC:
            self.sonSayac = simdi
            self.Sayac()


_SINIFLAR["bereket"] = BereketPenceresi


# ---------------------------------------------------------------------------------------------
# Event calendar: a planning form over the schedule the server keeps, with the days of one plan
# in a window of their own.

def _OndalikSayi(metin):
    """A plain decimal number (sign, digits, at most one point), or None."""
    govde = metin[1:] if metin[:1] in ("+", "-") else metin
    if govde.count(".") > 1 or not govde.replace(".", "") or not all("0" <= c <= "9" for c in govde.replace(".", "")):
        return None
    return float(metin)


def _TarihKodu(yil, ay, gun):
    return yil * 10000 + ay * 100 + gun


def _TkSonucYaz(pencere, durum):
    """The window's word on what the calendar queue did with its command; a refusal has been
    shown by the channel already."""
    if durum == "gitti":
        pencere.MesajYaz(MESAJLAR["gonderildi"])
    elif durum == "sirada":
        pencere.MesajYaz(MESAJLAR["takvim_sirada"])


def _TkAdi(kod):
    if kod == "drop":
        return "Drop"
    tanim = _TakvimTanim(kod)
    return tanim[1] if tanim is not None else kod


class TakvimPenceresi(_Pano105):
    GENISLIK = 480
    SATIR = 5
    SATIR_Y = 44
    GUNLER = ("Her gün", "Hafta içi", "Hafta sonu")
    HAFTA = ("Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz")

    def __init__(self):
        _Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.parcalar = []
        self.s = {}
        self.satirlar = []
        self.sonMesaj = ""
        self.sira = 0
        self.gun = 0
        self.bonus = 1
        self.sayfa = 0
        self.yenile = 0.0
        self.otoYenile = 0.0
        self.sonDoldur = 0.0
        self.onizAnahtar = None
        self.oniz = (False, "", None)
        self.onizZaman = -1.0
        self.yeniPlan = 0
        self.soru = None
        self.iptalAnahtar = 0
        self.onizSaatAdet = 1
        self.sonSaatAdet = 1
        # The list stamp whose automatic refresh time is worked out: once per received list.
        self.otoListe = 0.0
        kapat = ui.__mem_func__(self.Close)
        y = 38
        y2 = y + 164
        liste = 36 + self.SATIR * self.SATIR_Y
        y3 = y2 + liste + 6
        self.SetSize(self.GENISLIK, y3 + 48)
        self.SetCenterPosition()
        self.SetTitleName("Etkinlik Takvimi")
        self.SetCloseEvent(ui.__mem_func__(self.Close))
        p, s = self.parcalar, self.s

        def yazi(varek, x, yy, renk, yazitipi=YAZI, orta=False):
            return _Yazi(self, varek, x, yy, renk, yazitipi, orta)

        def dugme(varek, x, yy, boy, olay, arg=()):
            return _Dugme(self, varek, x, yy, boy, ui.__mem_func__(olay), arg)

        def kutu(anahtar, x, yy, genislik, azami, deger="", cerceve=None):
            kutuCerceve, s[anahtar] = _Kutu(self, x, yy, genislik, azami, deger, kapat)
            if cerceve:
                s[cerceve] = kutuCerceve
            else:
                p.append(kutuCerceve)

        p.append(_Ince(self, 10, y, 460, 156))
        p.append(yazi("Etkinlik", 24, y + 13, BEJ))
        p.append(dugme("<", 96, y + 10, "small", self.Kaydir, (-1,)))
        s["ad"] = yazi("", 198, y + 13, SARI, YAZI, True)
        p.append(dugme(">", 256, y + 10, "small", self.Kaydir, (1,)))
        p.append(dugme("Planla", 372, y + 10, "large", self.Planla))
        s["p1ad"] = yazi("", 24, y + 43, BEJ)
        kutu("p1", 110, y + 40, 56, 6, cerceve="p1kutu")
        s["p2ad"] = yazi("", 190, y + 43, BEJ)
        kutu("p2", 250, y + 40, 70, 6, cerceve="p2kutu")
        s["bgeri"] = dugme("<", 250, y + 40, "small", self.BonusKaydir, (-1,))
        s["bonusad"] = yazi("", 336, y + 43, SARI, YAZI, True)
        s["bileri"] = dugme(">", 380, y + 40, "small", self.BonusKaydir, (1,))
        p.append(yazi("Tarih", 24, y + 73, BEJ))
        kutu("bas", 70, y + 70, 52, 5)
        p.append(yazi("-", 128, y + 73, BEJ))
        kutu("bit", 140, y + 70, 52, 5)
        p.append(yazi("Günler", 212, y + 73, BEJ))
        p.append(dugme("<", 262, y + 70, "small", self.GunKaydir, (-1,)))
        s["gunad"] = yazi("", 352, y + 73, SARI, YAZI, True)
        p.append(dugme(">", 416, y + 70, "small", self.GunKaydir, (1,)))
        p.append(yazi("Saat", 24, y + 103, BEJ))
        kutu("saat", 70, y + 100, 150, 23)
        p.append(yazi("Süre", 232, y + 103, BEJ))
        kutu("sure", 270, y + 100, 52, 5)
        p.append(yazi("dk", 328, y + 103, BEJ))
        p.append(yazi("ör. 14:00 20:00", 350, y + 105, SONUK, YAZI_KUCUK))
        s["oniz"] = yazi("", 24, y + 133, YESIL, YAZI_ORTA)
        p.append(_Ince(self, 10, y2, 460, liste))
        s["liste"] = yazi("", 24, y2 + 9, BASLIK_RENK)
        p.append(dugme("Yenile", 238, y2 + 6, "large", self.Yenile))
        p.append(dugme("<", 330, y2 + 6, "small", self.Sayfa, (-1,)))
        s["sayfa"] = yazi("", 396, y2 + 9, GRI, YAZI, True)
        p.append(dugme(">", 416, y2 + 6, "small", self.Sayfa, (1,)))
        for i in range(self.SATIR):
            ry = y2 + 34 + i * self.SATIR_Y
            ust = yazi("", 24, ry, BEJ)
            alt = yazi("", 24, ry + 20, GRI, YAZI_ORTA)
            gunler = dugme("Günler", 322, ry + 17, "middle", self.Gunler, (i,))
            iptal = dugme("İptal", 390, ry + 17, "middle", self.Iptal, (i,))
            gunler.Hide()
            iptal.Hide()
            self.satirlar.append((ust, alt, gunler, iptal))
        self.mesajYazi = yazi("", 18, y3 + 3, SARI, YAZI_ORTA)
        p.append(yazi("Durum sunucunun kaydından. Madalyon takvime giremez.", 18, y3 + 26, SONUK, YAZI_KUCUK))
        simdi = int(app.GetGlobalTimeStamp())
        for anahtar, ts in (("bas", simdi), ("bit", simdi + 518400)):
            tarih = _Tarih(ts)
            s[anahtar].SetText("%02d.%02d" % (tarih[2], tarih[1]))
        s["saat"].SetText("20:00")
        s["sure"].SetText("120")
        self.Doldur()

    def Doldur(self):
        kod, kart, oran, ekstra = TAKVIM_ETKINLIKLERI[self.sira]
        s = self.s
        s["ad"].SetText(kart)
        s["gunad"].SetText(self.GUNLER[self.gun])
        if oran is not None:
            etiket, birim, enaz, encok, ondalik = oran
            s["p1ad"].SetText("%s %s" % (etiket, birim))
            s["p1kutu"].Show()
            s["p1"].Show()
            if not s["p1"].GetText():
                if ondalik:
                    s["p1"].SetText("5")
                elif ekstra == "maxsv":
                    s["p1"].SetText("%d" % enaz)
                else:
                    s["p1"].SetText("%d" % max(enaz, 10))
        else:
            s["p1ad"].SetText("(değer yok)")
            s["p1kutu"].Hide()
            s["p1"].Hide()
        for anahtar in ("p2kutu", "p2", "bileri", "bgeri"):
            s[anahtar].Hide()
        s["bonusad"].SetText("")
        s["p2ad"].SetText("")
        if ekstra == "esya":
            s["p2ad"].SetText("Eşya no")
            s["p2kutu"].Show()
            s["p2"].Show()
        elif ekstra == "bonus":
            s["p2ad"].SetText("Tür")
            s["bileri"].Show()
            s["bgeri"].Show()
            s["bonusad"].SetText(BONUS_ADLARI[self.bonus - 1])
        elif ekstra == "maxsv":
            s["p2ad"].SetText("Max Sv")
            s["p2kutu"].Show()
            s["p2"].Show()
            if not s["p2"].GetText():
                s["p2"].SetText("105")
        self.OnizlemeYaz()
        self.ListeDoldur()

    def __Anahtar(self):
        s = self.s
        return ((self.sira, self.gun, self.bonus, int(app.GetGlobalTimeStamp()) // 60)
                + tuple(s[k].GetText() for k in ("p1", "p2", "bas", "bit", "saat", "sure")))

    def Onizle(self):
        kod, kart, oran, ekstra = TAKVIM_ETKINLIKLERI[self.sira]
        s = self.s

        def hata(anahtar):
            return (False, MESAJLAR[anahtar], None)

        deger = 0
        if oran is not None:
            etiket, birim, enaz, encok, ondalik = oran
            metin = s["p1"].GetText().strip()
            deger = _OndalikSayi(metin) if ondalik else _LeylaSayi(metin)
            if deger is None:
                return hata("hata_sayi")
            if not (enaz < deger <= encok if ondalik else enaz <= deger <= encok):
                return hata("hata_oran")
        ikinci = 0
        if ekstra == "esya":
            ikinci = _LeylaSayi(s["p2"].GetText()) or 0
            if ikinci < 1:
                return hata("hata_esya")
        elif ekstra == "bonus":
            ikinci = self.bonus
        elif ekstra == "maxsv":
            ikinci = _LeylaSayi(s["p2"].GetText()) or 0
            if ikinci < 1 or ikinci > 105 or ikinci < deger:
                return hata("hata_seviye")
        bas, bit = _TarihCoz(s["bas"].GetText()), _TarihCoz(s["bit"].GetText())
        if bas is None or bit is None:
            return hata("hata_tarih")
        simdi = int(app.GetGlobalTimeStamp())
        bugun = _Tarih(simdi)
        basYil = bugun[0] + (1 if (bas[1], bas[0]) < (bugun[1], bugun[2]) else 0)
        bitYil = basYil + (1 if (bit[1], bit[0]) < (bas[1], bas[0]) else 0)
        ilkGun = _GunSayisi(basYil, bas[1], bas[0])
        sonGun = _GunSayisi(bitYil, bit[1], bit[0])
        if (_Tarih(ilkGun * 86400)[:3] != (basYil, bas[1], bas[0])
                or _Tarih(sonGun * 86400)[:3] != (bitYil, bit[1], bit[0])):
            return hata("hata_tarih")
        if sonGun - ilkGun > 62:
            return hata("hata_takvim_aralik")
        saatler = _SaatListe(s["saat"].GetText())
        if saatler is None:
            return hata("hata_saat_liste")
        sure = _LeylaSayi(s["sure"].GetText()) or 0
        if sure < 1 or sure > 10080:
            return hata("hata_takvim")
        olaylar = []
        gecmis = 0
        for n in range(ilkGun, sonGun + 1):
            haftaGunu = (n + 3) % 7
            if (self.gun == 1 and haftaGunu >= 5) or (self.gun == 2 and haftaGunu < 5):
                continue
            for dakika in saatler:
                t = n * 86400 + dakika * 60
                if t <= simdi:
                    gecmis += 1
                else:
                    olaylar.append(t)
        if not olaylar:
            return hata("takvim_gecmis" if gecmis else "takvim_gun_yok")
        if len(olaylar) > 1:
            sonrakiler = saatler[1:] + [saatler[0] + 1440]
            aralik = min([1440] + [b - a for a, b in zip(saatler, sonrakiler)])
            if sure > aralik:
                return (False, "Süre en çok %d dk olabilir (başlangıçlar çakışır)." % aralik, None)
        self.onizSaatAdet = len(saatler)
        ilk, son = _Tarih(olaylar[0]), _Tarih(olaylar[-1])
        adet = ("%d gün" if len(saatler) == 1 else "%d etkinlik") % len(olaylar)
        metin = "%s%s  ·  ilk %s %02d.%02d %02d:%02d  ·  son %s %02d.%02d" % (
            adet, " (%d geçmiş)" % gecmis if gecmis else "", self.HAFTA[ilk[3]], ilk[2], ilk[1], ilk[4], ilk[5],
            self.HAFTA[son[3]], son[2], son[1])
        komut = "TKEKLE %s %s %d %d %d %d %s %d" % (
            kod, "%g" % deger if oran is not None else "0", ikinci, _TarihKodu(basYil, bas[1], bas[0]),
            _TarihKodu(bitYil, bit[1], bit[0]), self.gun, ",".join("%d" % d for d in saatler), sure)
        return (True, metin, komut)

    def OnizlemeYaz(self):
        self.oniz = self.Onizle()
        self.s["oniz"].SetText(self.oniz[1])
        self.s["oniz"].SetPackedFontColor(YESIL if self.oniz[0] else TURUNCU)

    def ListeDoldur(self):
        t0 = app.GetTime()
        self.sonDoldur = t0
        gecen = int(t0 - _takvim_saat) // 60 if _takvim_saat else 0
        toplam = len(_takvim)
        sayfalar = max((toplam + self.SATIR - 1) // self.SATIR, 1)
        if self.yeniPlan:
            onek = "%d:" % self.yeniPlan
            for j, kayit in enumerate(_takvim):
                if str(kayit[0]).startswith(onek):
                    self.sayfa = j // self.SATIR
                    self.yeniPlan = 0
                    break
        self.sayfa = max(0, min(self.sayfa, sayfalar - 1))
        if _takvim_saat:
            aktif = len([k for k in _takvim if k[11] or k[9] + k[10] < k[8]])
            self.s["liste"].SetText("Planlar: %d aktif, %d biten" % (aktif, toplam - aktif))
        else:
            self.s["liste"].SetText("Planlar: ...")
        self.s["sayfa"].SetText("%d/%d" % (self.sayfa + 1, sayfalar))
        sonraki = min([k[14] for k in _takvim if k[14] > 0] or [0])
        for i, satir in enumerate(self.satirlar):
            j = self.sayfa * self.SATIR + i
            if j >= toplam:
                satir[0].SetText("")
                satir[1].SetText("")
                satir[2].Hide()
                satir[3].Hide()
                continue
            self.__SatirYaz(satir, _takvim[j], gecen)
        if _takvim_saat and self.otoListe != _takvim_saat:
            self.otoListe = _takvim_saat
            self.otoYenile = _takvim_saat + sonraki + 25 if 0 < sonraki < 21600 else 0.0

    def __SatirYaz(self, satir, kayit, gecen):
        ust, alt, gunler, iptal = satir
        k, kod, tp, vl, pc, sa, su, tr, top, yp, ka, ac, gc, kd, ss, gm = kayit
        ozet = _TakvimOzet(kod, tp, vl, pc)
        ust.SetText("%s%s  %s  %02d:%02d  %s" % (_TkAdi(kod), " " + ozet if ozet else "", _TkEtiket(sa), sa // 60,
                                                 sa % 60, _TkSure(su)))
        bitti = not ac and yp + ka >= top
        if ac and gc:
            durum, renk = "AÇILMADI!", TURUNCU
        elif ac:
            durum, renk = "ŞU AN AÇIK · %d dk" % max(kd - gecen, 0), YESIL
        elif bitti and ka:
            durum, renk = "Bitti, %d AÇILMADI" % ka, TURUNCU
        elif bitti:
            durum, renk = "Bitti, %d/%d yapıldı" % (yp, top), GRI
        elif ka:
            durum, renk = "%d AÇILMADI" % ka, TURUNCU
        elif yp:
            durum, renk = "%d/%d yapıldı" % (yp, top), BEJ
        else:
            durum, renk = "bekliyor", BEJ
        plan = isinstance(k, str)
        nerede = "%d gün" % top if plan else "panelden"
        metin = "%s · %s · %s" % (_TkTarih(tr), nerede, durum)
        if len(metin) > 45:
            metin = "%s · %s · %s" % (_TkTarih(tr, True), nerede, durum)
        alt.SetText(metin)
        alt.SetPackedFontColor(renk)
        if plan:
            gunler.Show()
        else:
            gunler.Hide()
        if bitti:
            iptal.Hide()
        else:
            iptal.Show()

    def Kaydir(self, yon):
        self.sira = (self.sira + yon) % len(TAKVIM_ETKINLIKLERI)
        self.s["p1"].SetText("")
        self.s["p2"].SetText("")
        self.Doldur()

    def GunKaydir(self, yon):
        self.gun = (self.gun + yon) % len(self.GUNLER)
        self.s["gunad"].SetText(self.GUNLER[self.gun])
        self.OnizlemeYaz()

    def BonusKaydir(self, yon):
        self.bonus = (self.bonus - 1 + yon) % len(BONUS_ADLARI) + 1
        self.s["bonusad"].SetText(BONUS_ADLARI[self.bonus - 1])
        self.OnizlemeYaz()

    def Sayfa(self, yon):
        self.sayfa = max(self.sayfa + yon, 0)
        self.ListeDoldur()

    def Planla(self):
        self.OnizlemeYaz()
        gecerli, metin, komut = self.oniz
        if not gecerli:
            self.MesajYaz(metin, TURUNCU)
            return
        durum = _TkGonder(komut, self)
        if durum:
            self.sonSaatAdet = self.onizSaatAdet
        _TkSonucYaz(self, durum)

    def _Plan(self, i):
        j = self.sayfa * self.SATIR + i
        return _takvim[j] if j < len(_takvim) else None

    def Gunler(self, i):
        kayit = self._Plan(i)
        if kayit is None or not isinstance(kayit[0], str):
            return
        pencere = _Pencere("takvimgun")
        pencere.SlotAyarla(kayit)
        _YaninaKoy(pencere, self)
        pencere.Open()
        pencere.Yenile()

    def Iptal(self, i):
        kayit = self._Plan(i)
        if kayit is None:
            return
        k, kod, sa, top, yp, ka, ac = kayit[0], kayit[1], kayit[5], kayit[8], kayit[9], kayit[10], kayit[11]
        self.iptalAnahtar = k
        if self.soru is None:
            self.soru = _Soru2_105()
            self.soru.SetAcceptEvent(ui.__mem_func__(self.IptalEvet))
            self.soru.SetCancelEvent(ui.__mem_func__(self.IptalHayir))
        ad = _TkAdi(kod)
        baslik = "%s %s %02d:%02d iptal edilsin mi?" % (ad, _TkEtiket(sa), sa // 60, sa % 60)
        if len(baslik) > 40:
            baslik = "%s %02d:%02d iptal edilsin mi?" % (ad, sa // 60, sa % 60)
        bekleyen = max(top - yp - ka - ac, 0)
        if isinstance(k, str):
            ikinci = ("%d gün silinir, açık olan kapanır." if ac else "Bekleyen %d gün silinir.") % bekleyen
        else:
            ikinci = "Açık etkinlik kapanır, duyuru yapılır." if ac else "Planlanmış gün silinir."
        self.soru.SetText1(baslik)
        self.soru.SetText2(ikinci)
        self.soru.Open()

    def IptalEvet(self):
        if self.soru is not None:
            self.soru.Close()
        anahtar, self.iptalAnahtar = self.iptalAnahtar, 0
        if not anahtar:
            return
        komut = "TKIPTAL %s" % anahtar if isinstance(anahtar, str) else "TKSIL %d" % -anahtar
        _TkSonucYaz(self, _TkGonder(komut, self))

    def IptalHayir(self):
        self.iptalAnahtar = 0
        if self.soru is not None:
            self.soru.Close()

    def Yenile(self):
        _TkSonucYaz(self, _TkGonder("TKLISTE", self))

    def YenileIste(self):
        self.yenile = app.GetTime() + 1.5

    def MesajYaz(self, varek, renk=SARI):
        self.sonMesaj = varek
        self.mesajYazi.SetText(varek)
        self.mesajYazi.SetPackedFontColor(renk)

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        for anahtar in ("p1", "p2", "bas", "bit", "saat", "sure"):
            if anahtar in self.s:
                self.s[anahtar].KillFocus()
        self.yenile = 0.0
        self.otoYenile = 0.0
        if self.soru is not None:
            self.soru.Close()
        gun = _pencereler.get("takvimgun")
        if gun is not None and gun.IsShow():
            gun.Close()
        self.Hide()

    def Temizle(self):
        self.Close()
        self.soru = None
        self.s = {}
        self.satirlar = []
        self.parcalar = []

    def OnUpdate(self):
        ZamanAsimi()
        _TkKuyruk()
        t = app.GetTime()
        if t - self.onizZaman >= 0.25 and self.s:
            self.onizZaman = t
            anahtar = self.__Anahtar()
            if anahtar != self.onizAnahtar:
                self.onizAnahtar = anahtar
                self.OnizlemeYaz()
        if self.yenile and t >= self.yenile:
            self.yenile = 0.0
            _TkGonder("TKLISTE", self, True)
        elif self.otoYenile and t >= self.otoYenile:
            self.otoYenile = 0.0
            _TkGonder("TKLISTE", self, True)
        if _takvim_saat and t - self.sonDoldur >= 30.0:
            self.ListeDoldur()


_SINIFLAR["takvim"] = TakvimPenceresi


class TakvimGunPenceresi(_Pano105):
    GENISLIK = 440
    SATIR = 10
    HAFTA7 = ("Paz", "Pzt", "Sal", "Çar", "Per", "Cum", "Cmt")
    # State code -> (text, colour, row button); any other code is "not opened by the server".
    DURUMLAR = {
        0: ("bekliyor", GRI, "Sil"),
        1: ("AÇIK, %d dk kaldı", YESIL, "Bitir"),
        5: ("açılıyor...", SARI, "Bitir"),
        6: ("AÇILMADI, kayıt yok", TURUNCU, "Bitir"),
        2: ("yapıldı %s-%s", YESIL, None),
        3: ("açıldı %s, kapanmadı", SARI, None),
    }
    ONAY_SURE = 3.0

    def __init__(self):
        _Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.parcalar = []
        self.satirlar = []
        self.sonMesaj = ""
        self.slot = None
        self.sayfa = 0
        self.ilkSayfa = True
        self.yenile = 0.0
        self.otoYenile = 0.0
        self.sonDoldur = 0.0
        self.onay = None
        self.onayZaman = 0.0
        y0 = 38
        h = 34 + self.SATIR * 26
        yb = y0 + h + 6
        self.SetSize(self.GENISLIK, y0 + h + 56)
        self.SetCenterPosition()
        self.SetTitleName("Plan Günleri")
        self.SetCloseEvent(ui.__mem_func__(self.Close))
        p = self.parcalar
        p.append(_Ince(self, 10, y0, self.GENISLIK - 20, h))
        self.baslik = _Yazi(self, "", 22, y0 + 9, BASLIK_RENK)
        p.append(_Dugme(self, "<", 300, y0 + 6, "small", ui.__mem_func__(self.Sayfa), (-1,)))
        self.sayfaYazi = _Yazi(self, "", 366, y0 + 9, GRI, YAZI, True)
        p.append(_Dugme(self, ">", 386, y0 + 6, "small", ui.__mem_func__(self.Sayfa), (1,)))
        for i in range(self.SATIR):
            yazi = _Yazi(self, "", 22, y0 + 38 + 26 * i, BEJ)
            dugme = _Dugme(self, "Sil", self.GENISLIK - 86, y0 + 34 + 26 * i, "middle", ui.__mem_func__(self.Sil), (i,))
            dugme.Hide()
            self.satirlar.append((yazi, dugme))
        self.mesajYazi = _Yazi(self, "", 18, yb + 3, SARI, YAZI_ORTA)
        p.append(_Dugme(self, "Yenile", self.GENISLIK - 106, yb, "large", ui.__mem_func__(self.Yenile)))
        p.append(_Yazi(self, "Sil: bekleyen günü kaldırır. Bitir: açık olanı kapatır.", 18, yb + 28, SONUK, YAZI_KUCUK))

    def SlotAyarla(self, t):
        self.slot = t
        self.sayfa = 0
        self.ilkSayfa = True
        self.onay = None
        k, kod, tp, vl, pc, sa, su, tr, top, yp, ka, ac, gc, kd, ss, gm = t
        ad = _TkAdi(kod)
        gy = _TkGunYazi(gm, top)
        baslik = "%s · %s %02d:%02d%s" % (ad, _TkEtiket(sa), sa // 60, sa % 60, " · " + gy if gy else "")
        if len(baslik) > 42:
            baslik = "%s · %s %02d:%02d" % (ad, _TkEtiket(sa), sa // 60, sa % 60)
        self.baslik.SetText(baslik)
        self.MesajYaz("...")
        self.Doldur()

    def _Liste(self):
        if self.slot is not None and _takvim_gun_plan == self.slot[0]:
            return _takvim_gun
        return []

    def __Onayli(self, no):
        return self.onay == no and app.GetTime() - self.onayZaman <= self.ONAY_SURE

    def Doldur(self):
        self.sonDoldur = app.GetTime()
        gecen = int(self.sonDoldur - _takvim_gun_saat) // 60 if _takvim_gun_saat else 0
        liste = self._Liste()
        toplam = len(liste)
        sayfalar = max(1, (toplam + self.SATIR - 1) // self.SATIR)
        if self.ilkSayfa and liste:
            self.sayfa = sayfalar - 1
            for j, gun in enumerate(liste):
                if gun[3] in (0, 1, 5, 6):
                    self.sayfa = j // self.SATIR
                    break
            self.ilkSayfa = False
        self.sayfa = max(0, min(self.sayfa, sayfalar - 1))
        self.sayfaYazi.SetText("%d/%d" % (self.sayfa + 1, sayfalar))
        for i, (yazi, dugme) in enumerate(self.satirlar):
            j = self.sayfa * self.SATIR + i
            if j >= toplam:
                yazi.SetText("")
                dugme.Hide()
                continue
            no, ts, hg, du, kd, ad, kp = liste[j]
            parca = ts.split("_")
            haftaGunu = self.HAFTA7[hg - 1] if 1 <= hg <= 7 else ""
            bas = "%s %s %s-%s  " % (haftaGunu, parca[0], parca[1], parca[2]) if len(parca) == 3 else ts + "  "
            kalip, renk, etiket = self.DURUMLAR.get(du, ("AÇILMADI (sunucu açmadı)", TURUNCU, None))
            if du == 1:
                durum = kalip % max(kd - gecen, 0)
            elif du == 2:
                durum = kalip % (ad, kp)
            elif du == 3:
                durum = kalip % ad
            else:
                durum = kalip
            yazi.SetText(bas + durum)
            yazi.SetPackedFontColor(renk)
            if etiket is None:
                dugme.Hide()
                continue
            dugme.SetText("Emin?" if self.__Onayli(no) else etiket)
            dugme.Show()

    def Sayfa(self, yon):
        self.sayfa = max(0, self.sayfa + yon)
        self.onay = None
        self.Doldur()

    def Sil(self, i):
        liste = self._Liste()
        j = self.sayfa * self.SATIR + i
        if j >= len(liste):
            return
        no = liste[j][0]
        if not self.__Onayli(no):
            self.onay = no
            self.onayZaman = app.GetTime()
            self.satirlar[i][1].SetText("Emin?")
            return
        self.onay = None
        _TkSonucYaz(self, _TkGonder("TKSIL %d" % no, self))
        self.Doldur()

    def Yenile(self):
        if self.slot is None:
            return
        durum = _TkGonder("TKGUN %s" % (self.slot[0],), self)
        if durum == "gitti" and self.sonMesaj != "...":
            self.MesajYaz(MESAJLAR["gonderildi"])
        elif durum == "sirada":
            self.MesajYaz(MESAJLAR["takvim_sirada"])

    def YenileIste(self):
        self.yenile = app.GetTime() + 1.5

    def MesajYaz(self, varek, renk=SARI):
        self.sonMesaj = varek
        self.mesajYazi.SetText(varek)
        self.mesajYazi.SetPackedFontColor(renk)

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        self.yenile = 0.0
        self.otoYenile = 0.0
        self.onay = None
        self.Hide()

    def Temizle(self):
        self.Close()
        self.satirlar = []
        self.parcalar = []

    def OnUpdate(self):
        ZamanAsimi()
        _TkKuyruk()
        t = app.GetTime()
        if self.slot is not None and self.yenile and t >= self.yenile:
            self.yenile = 0.0
            _TkGonder("TKGUN %s" % (self.slot[0],), self, True)
        elif self.slot is not None and self.otoYenile and t >= self.otoYenile:
            self.otoYenile = 0.0
            _TkGonder("TKGUN %s" % (self.slot[0],), self, True)
        if self.onay is not None and t - self.onayZaman > self.ONAY_SURE:
            self.onay = None
            self.Doldur()
        if _takvim_gun_saat and t - self.sonDoldur >= 30.0:
            self.Doldur()


_SINIFLAR["takvimgun"] = TakvimGunPenceresi


# ---------------------------------------------------------------------------------------------
# Village window: the event's state, Leyla's two strengthening prices and the reward tables,
# loaded with "/leyla panel" and saved as a paced series of chat commands.

LEYLA_HATA = {
    "fiyat": "Fiyat 1 ile 16.000.000 arası olmalı.",
    "eksik": "Sunucuya eksik gitti, tekrar kaydet.",
    "dogrulama": "Sunucu dosyayı doğrulayamadı, YAZILMADI.",
    "yol": "Sunucu dosya yolunu bulamadı, YAZILMADI.",
    "yazma": "Sunucu dosyayı yazamadı, eski dosya duruyor.",
}


class LeylaPenceresi(_Pano105):
    GENISLIK = 480
    SATIR_Y = 30
    # The load answer is awaited this long; queued chat commands leave at most this often.
    BEKLEME = 5.0
    ARALIK = 0.3

    def __init__(self):
        _Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.parcalar = []
        self.satirlar = []
        self.sonMesaj = ""
        self.bolum = 0
        self.sayfa = 0
        self.tahta = [["", ""] for _ in range(LEYLA_TAHTA)]
        self.turlar = {t: [["", "", ""] for _ in range(LEYLA_TUR_SATIR)] for t in range(1, LEYLA_TUR + 1)}
        self.geldi = False
        self.kuyruk = []
        self.kuyrukSaat = 0.0
        self.yukleSaat = 0.0
        self.soru = None
        self.bekleyenKomutlar = []
        kapat = ui.__mem_func__(self.Close)
        p = self.parcalar
        y = 38
        blok = 36 + LEYLA_SATIR * self.SATIR_Y + 6
        self.SetSize(self.GENISLIK, y + 58 + 6 + 66 + 6 + blok + 62)
        self.SetCenterPosition()
        self.SetTitleName("Leyla Köyü")
        self.SetCloseEvent(ui.__mem_func__(self.Close))

        def yazi(varek, x, yy, renk=None, yazitipi=YAZI, orta=False):
            return _Yazi(self, varek, x, yy, renk, yazitipi, orta)

        def kutu(x, yy, genislik, azami):
            cerceve, kutuYazi = _Kutu(self, x, yy, genislik, azami, "", kapat)
            return cerceve, kutuYazi

        def dugme(varek, x, yy, boy, olay, arg=()):
            p.append(_Dugme(self, varek, x, yy, boy, ui.__mem_func__(olay), arg))

        p.append(_Ince(self, 10, y, 460, 58))
        p.append(yazi("Durum", 24, y + 10, BEJ))
        self.durumYazi = yazi("...", 84, y + 10, GRI)
        p.append(yazi("Aç / kapat ve tarih-saat: Etkinlik Yönetimi (Motor) ya da Etkinlik Takvimi.", 24, y + 34,
                      SONUK, YAZI_KUCUK))
        y += 64
        p.append(_Ince(self, 10, y, 460, 66))
        p.append(yazi("Güçlendirme fiyatı (zave)", 24, y + 8, BASLIK_RENK))
        p.append(yazi("Can / Savunma / Zehir", 24, y + 37, BEJ))
        cerceve, self.stdYazi = kutu(172, y + 34, 86, 8)
        p.append(cerceve)
        p.append(yazi("Hız", 268, y + 37, BEJ))
        cerceve, self.hizYazi = kutu(298, y + 34, 86, 8)
        p.append(cerceve)
        dugme("Kaydet", 396, y + 34, "middle", self.FiyatKaydet)
        y += 72
        p.append(_Ince(self, 10, y, 460, blok))
        dugme("<", 20, y + 8, "small", self.BolumDegistir, (-1,))
        self.bolumYazi = yazi("", 116, y + 11, BASLIK_RENK, YAZI, True)
        dugme(">", 168, y + 8, "small", self.BolumDegistir, (1,))
        self.notYazi = yazi("", 222, y + 11, SONUK, YAZI_KUCUK)
        dugme("<", 330, y + 8, "small", self.SayfaDegistir, (-1,))
        self.sayfaYazi = yazi("", 396, y + 11, BEJ, YAZI, True)
        dugme(">", 418, y + 8, "small", self.SayfaDegistir, (1,))
        for i in range(LEYLA_SATIR):
            yy = y + 36 + i * self.SATIR_Y
            satir = {"no": yazi("", 20, yy + 3, BEJ), "kademe": yazi("", 46, yy + 4, SONUK, YAZI_KUCUK)}
            satir["sanskutu"], satir["sans"] = kutu(46, yy, 44, 4)
            satir["sansad"] = yazi("şans", 92, yy + 4, SONUK, YAZI_KUCUK)
            satir["vnumkutu"], satir["vnum"] = kutu(122, yy, 64, 6)
            satir["x"] = yazi("x", 190, yy + 3, BEJ)
            satir["adetkutu"], satir["adet"] = kutu(202, yy, 38, 3)
            ikon = ui.ExpandedImageBox()
            ikon.SetParent(self)
            ikon.AddFlag("not_pick")
            ikon.SetPosition(246, yy - 3)
            ikon.Hide()
            satir["ikon"] = ikon
            satir["ad"] = yazi("", 266, yy + 3, BEJ, YAZI_ORTA)
            satir["sonVnum"] = None
            self.satirlar.append(satir)
        y += blok + 6
        self.mesajYazi = yazi("", 18, y + 2, SARI, YAZI_ORTA)
        dugme("Yenile", 18, y + 26, "middle", self.Yukle)
        dugme("Ödülleri kaydet", 282, y + 24, "xlarge", self.OdulKaydetSor)
        self.__SayfaDoldur()

    # Loading ------------------------------------------------------------------------------------

    def Yukle(self):
        del self.kuyruk[:]
        self.yukleSaat = app.GetTime()
        net.SendChatPacket("/leyla panel")
        self.MesajYaz(MESAJLAR["gonderildi"])

    def SunucudanGeldi(self):
        self.yukleSaat = 0.0
        if _leyla is not None:
            std, hiz, acik, kalan = _leyla
            self.stdYazi.SetText("%d" % std)
            self.hizYazi.SetText("%d" % hiz)
            if acik:
                self.durumYazi.SetText("AÇIK" + ("  (kalan %s)" % _SureYazi(kalan) if kalan > 0 else ""))
                self.durumYazi.SetPackedFontColor(YESIL)
            else:
                self.durumYazi.SetText("KAPALI")
                self.durumYazi.SetPackedFontColor(TURUNCU)
        if _leyla_tahta and len(_leyla_tahta) == LEYLA_TAHTA:
            self.tahta = [["%d" % a if a else "", "%d" % b if b else ""] for a, b in _leyla_tahta]
        for t in range(1, LEYLA_TUR + 1):
            satirlar = _leyla_tur.get(t, [])
            self.turlar[t] = [["%d" % v for v in satirlar[j]] if j < len(satirlar) else ["", "", ""]
                              for j in range(LEYLA_TUR_SATIR)]
        self.geldi = True
        self.__SayfaDoldur()
        self.MesajYaz(MESAJLAR["guncellendi"])

    # Answers to saving --------------------------------------------------------------------------

    def Tamam(self, ne, *a):
        global _leyla
        if ne == "fiyat":
            if _leyla is not None and len(a) >= 2:
                std, hiz = _LeylaSayi(a[0]), _LeylaSayi(a[1])
                _leyla = (std or _leyla[0], hiz or _leyla[1], _leyla[2], _leyla[3])
            self.MesajYaz("Fiyat kaydedildi: Leyla'nın konuşması ve ödemesi yeni fiyatı kullanır.")
        elif ne == "kaydet":
            del self.kuyruk[:]
            self.MesajYaz("Ödüller kaydedildi (sürüm %s). Bütün kanallar yeniden yükledi." % (a[0] if a else "?"))
        elif ne in ("tahta", "tur") and self.kuyruk:
            self.MesajYaz("Kaydediliyor... (%d kaldı)" % len(self.kuyruk))

    def Hata(self, ne, sira):
        del self.kuyruk[:]
        k = _LeylaSayi(sira) or 0
        if ne == "tahta":
            metin = "Tahta %d: eşya / adet hatalı. Hiçbir şey kaydedilmedi." % k
        elif ne == "tur":
            metin = "Tur %d satır %d: eşya / adet / şans hatalı. Hiçbir şey kaydedilmedi." % (k // 100, k % 100)
        else:
            metin = LEYLA_HATA.get(ne, "Hata: " + str(ne))
        self.MesajYaz(metin, TURUNCU)

    def FiyatKaydet(self):
        std, hiz = _LeylaSayi(self.stdYazi.GetText()), _LeylaSayi(self.hizYazi.GetText())
        if std is None or hiz is None:
            self.MesajYaz(MESAJLAR["hata_sayi"], TURUNCU)
            return
        if not (1 <= std <= LEYLA_FIYAT_MAX and 1 <= hiz <= LEYLA_FIYAT_MAX):
            self.MesajYaz(LEYLA_HATA["fiyat"], TURUNCU)
            return
        net.SendChatPacket("/leyla fiyat %d %d" % (std, hiz))
        self.MesajYaz(MESAJLAR["gonderildi"])

    # The reward editor ----------------------------------------------------------------------------

    def __Girdiler(self):
        return self.tahta if self.bolum == 0 else self.turlar[self.bolum]

    def __SayfaSayisi(self):
        return (len(self.__Girdiler()) + LEYLA_SATIR - 1) // LEYLA_SATIR

    def __SayfaOku(self):
        girdiler = self.__Girdiler()
        anahtarlar = ("vnum", "adet") if self.bolum == 0 else ("vnum", "adet", "sans")
        for r, satir in enumerate(self.satirlar):
            i = self.sayfa * LEYLA_SATIR + r
            if i < len(girdiler):
                girdiler[i] = [satir[k].GetText().strip() for k in anahtarlar]

    def __SayfaDoldur(self):
        tahtada = self.bolum == 0
        if tahtada:
            self.bolumYazi.SetText("Tahta (%d)" % LEYLA_TAHTA)
            self.notYazi.SetText("bir kutu = bir ödül")
        else:
            self.bolumYazi.SetText("Tur %d" % self.bolum)
            self.notYazi.SetText("biri rastgele çıkar")
        self.sayfaYazi.SetText("%d/%d" % (self.sayfa + 1, self.__SayfaSayisi()))
        girdiler = self.__Girdiler()
        for r, satir in enumerate(self.satirlar):
            i = self.sayfa * LEYLA_SATIR + r
            kullanilir = i < len(girdiler)
            for anahtar in ("no", "vnumkutu", "vnum", "x", "adetkutu", "adet", "ad"):
                _Goster(satir[anahtar], kullanilir)
            for anahtar in ("sanskutu", "sans", "sansad"):
                _Goster(satir[anahtar], kullanilir and not tahtada)
            if tahtada and kullanilir:
                satir["kademe"].SetText(_LeylaKademe(i))
            _Goster(satir["kademe"], tahtada and kullanilir)
            satir["sonVnum"] = None
            if not kullanilir:
                satir["ikon"].Hide()
                continue
            satir["no"].SetText("%d." % (i + 1))
            for anahtar, metin in zip(("vnum", "adet", "sans"), girdiler[i]):
                satir[anahtar].SetText(metin)
            self.__AdGuncelle(satir)

    def __AdGuncelle(self, s):
        v = s["vnum"].GetText().strip()
        if v == s["sonVnum"]:
            return
        s["sonVnum"] = v
        numara = _LeylaSayi(v)
        if not numara or numara <= 0:
            s["ad"].SetText("")
            s["ikon"].Hide()
            return
        esya = _LeylaEsya(numara)
        if esya is None:
            s["ad"].SetText("(böyle eşya yok)")
            s["ad"].SetPackedFontColor(TURUNCU)
            s["ikon"].Hide()
            return
        s["ad"].SetText(esya[0][:26])
        s["ad"].SetPackedFontColor(BEJ)
        try:
            s["ikon"].LoadImage(esya[1])
            s["ikon"].SetScale(0.5, 0.5)
            s["ikon"].Show()
        except Exception as hata:
            dbg.TraceError("uietkinlikpaneli.LeylaPenceresi: icon of %d: %s" % (numara, hata))
            s["ikon"].Hide()

    def BolumDegistir(self, yon):
        self.__SayfaOku()
        self.bolum = (self.bolum + yon) % (LEYLA_TUR + 1)
        self.sayfa = 0
        self.__SayfaDoldur()

    def SayfaDegistir(self, yon):
        self.__SayfaOku()
        self.sayfa = (self.sayfa + yon) % self.__SayfaSayisi()
        self.__SayfaDoldur()

    # Saving the rewards ---------------------------------------------------------------------------

    @staticmethod
    def __Odul(v, n):
        """True for an item the table has, in a count from 1 to 200 (1 for one that does not stack)."""
        esya = _LeylaEsya(v) if v is not None and v > 0 else None
        return esya is not None and n is not None and 1 <= n <= 200 and (n == 1 or esya[2])

    def __Kontrol(self):
        ogeler = []
        for i, (vnum, adet) in enumerate(self.tahta):
            v, n = _LeylaSayi(vnum), _LeylaSayi(adet)
            if not self.__Odul(v, n):
                return ("Tahta %d: eşya no / adet hatalı (adet 1-200, yığılmayan eşya 1)." % (i + 1), None)
            ogeler.append("%d,%d" % (v, n))
        komutlar = ["/leyla tahta 0 " + " ".join(ogeler)]
        for t in range(1, LEYLA_TUR + 1):
            ogeler = []
            for r, metinler in enumerate(self.turlar[t]):
                if not any(metinler):
                    continue
                v, n, w = [_LeylaSayi(m) for m in metinler]
                if not self.__Odul(v, n) or w is None or not 1 <= w <= 1000:
                    return ("Tur %d satır %d: eşya no / adet / şans hatalı (şans 1-1000)." % (t, r + 1), None)
                ogeler.append("%d,%d,%d" % (v, n, w))
            if not ogeler:
                return ("Tur %d boş: en az bir ödül yaz." % t, None)
            komutlar.append("/leyla tur %d %s" % (t, " ".join(ogeler)))
        komutlar.append("/leyla kaydet")
        return (None, komutlar)

    def OdulKaydetSor(self):
        self.__SayfaOku()
        if not self.geldi:
            self.MesajYaz("Önce sunucudan yükle (Yenile), sonra değiştir.", TURUNCU)
            return
        hata, komutlar = self.__Kontrol()
        if hata:
            self.MesajYaz(hata, TURUNCU)
            return
        self.bekleyenKomutlar = komutlar
        if self.soru is None:
            self.soru = _Soru105()
            self.soru.SetAcceptEvent(ui.__mem_func__(self.OdulKaydetOnay))
            self.soru.SetCancelEvent(ui.__mem_func__(self.OdulKaydetVazgec))
        self.soru.SetText("Leyla ödülleri kaydedilsin mi? Bütün kanallarda hemen değişir.")
        self.soru.Open()

    def OdulKaydetOnay(self):
        self.soru.Close()
        self.kuyruk = list(self.bekleyenKomutlar)
        self.kuyrukSaat = 0.0
        self.MesajYaz("Kaydediliyor...")

    def OdulKaydetVazgec(self):
        self.soru.Close()

    # Lifetime -------------------------------------------------------------------------------------

    def MesajYaz(self, varek, renk=SARI):
        self.sonMesaj = varek
        self.mesajYazi.SetText(varek)
        self.mesajYazi.SetPackedFontColor(renk)

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        for satir in self.satirlar:
            for anahtar in ("vnum", "adet", "sans"):
                satir[anahtar].KillFocus()
        self.stdYazi.KillFocus()
        self.hizYazi.KillFocus()
        if self.soru is not None:
            self.soru.Close()
        self.Hide()

    def Temizle(self):
        self.Close()
        self.satirlar = []
        self.parcalar = []
        self.kuyruk = []
        self.soru = None

    def OnUpdate(self):
        ZamanAsimi()
        simdi = app.GetTime()
        if self.kuyruk and simdi >= self.kuyrukSaat:
            net.SendChatPacket(self.kuyruk.pop(0))
            self.kuyrukSaat = simdi + self.ARALIK
        if self.yukleSaat and simdi - self.yukleSaat > self.BEKLEME:
            self.yukleSaat = 0.0
            self.MesajYaz(MESAJLAR["cevapsiz"], TURUNCU)
        for satir in self.satirlar:
            if satir["vnum"].IsShow():
                self.__AdGuncelle(satir)


_SINIFLAR["leyla"] = LeylaPenceresi


# ---------------------------------------------------------------------------------------------
# Arena window: state through the "/ff_gm" chat commands, opening and closing through the channel.

class ArenaPenceresi(_Pano105):
    GENISLIK = 440
    BEKLEME = 5.0

    def __init__(self):
        _Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.parcalar = []
        self.sonMesaj = ""
        self.yukleSaat = 0.0
        self.yenileSaatleri = []
        self.bekleyenNe = None
        self.soru = None
        self.soruNe = None
        kacis = ui.__mem_func__(self.Close)
        self.SetSize(self.GENISLIK, 372)
        self.SetCenterPosition()
        self.SetTitleName("Sorel2 Arenası")
        self.SetCloseEvent(kacis)
        p = self.parcalar

        def yazi(varek, x, y, renk, yazitipi=YAZI):
            parca = _Yazi(self, varek, x, y, renk, yazitipi)
            p.append(parca)
            return parca

        def kutu(x, y, genislik, azami, deger):
            cerceve, satir = _Kutu(self, x, y, genislik, azami, deger, kacis)
            p.append(cerceve)
            return satir

        def dugme(varek, x, y, boy, olay):
            parca = _Dugme(self, varek, x, y, boy, ui.__mem_func__(olay))
            p.append(parca)
            return parca

        p.append(_Ince(self, 10, 38, 420, 62))
        yazi("Durum", 24, 48, BEJ)
        self.durumYazi = _Yazi(self, "...", 90, 48, GRI)
        yazi("Sırada", 24, 72, BEJ)
        self.kuyrukYazi = _Yazi(self, "...", 90, 72, GRI)
        p.append(_Ince(self, 10, 106, 420, 70))
        yazi("Etkinlik (aç / kapat)", 24, 116, BASLIK_RENK)
        dugme("Aç", 296, 113, "middle", self.Baslat)
        dugme("Kapat", 362, 113, "middle", self.BitirSor)
        yazi("Min Sv", 24, 147, BEJ)
        self.minYazi = kutu(74, 144, 38, 3, "1")
        yazi("Max Sv", 126, 147, BEJ)
        self.maxYazi = kutu(178, 144, 38, 3, "105")
        yazi("Süre (dk)", 232, 147, BEJ)
        self.sureYazi = kutu(296, 144, 50, 5, "60")
        yazi("1 - 105", 356, 148, SONUK, YAZI_KUCUK)
        p.append(_Ince(self, 10, 182, 420, 126))
        yazi("Maç ayarları", 24, 192, BASLIK_RENK)
        yazi("Maç için oyuncu", 24, 221, BEJ)
        self.kadroYazi = kutu(172, 218, 38, 2, "")
        yazi("(1 - %d)" % ARENA_KADRO_MAX, 218, 222, SONUK, YAZI_KUCUK)
        dugme("Kaydet", 362, 217, "middle", self.KadroKaydet)
        yazi("Seviye farkı ±", 24, 251, BEJ)
        self.farkYazi = kutu(172, 248, 38, 3, "")
        yazi("(0 = kapalı)", 218, 252, SONUK, YAZI_KUCUK)
        dugme("Kaydet", 362, 247, "middle", self.FarkKaydet)
        yazi("Aynı anda en çok", 24, 281, BEJ)
        self.sinirYazi = kutu(172, 278, 38, 4, "")
        yazi("oyuncu  (0 = sınırsız)", 218, 282, SONUK, YAZI_KUCUK)
        dugme("Kaydet", 362, 277, "middle", self.SinirKaydet)
        self.mesajYazi = _Yazi(self, "", 18, 316, SARI, YAZI_ORTA)
        dugme("Yenile", 18, 340, "middle", self.Yukle)
        basla = dugme("Sıradakilerle hemen başlat", 0, 338, "xlarge", self.MacSor)
        basla.SetPosition(self.GENISLIK - 18 - basla.GetWidth(), 338)
        bitir = dugme("Maçı bitir", 0, 340, "large", self.MacBitirSor)
        bitir.SetPosition(self.GENISLIK - 18 - basla.GetWidth() - 8 - bitir.GetWidth(), 340)

    def __Kutular(self):
        return (self.minYazi, self.maxYazi, self.sureYazi, self.kadroYazi, self.farkYazi, self.sinirYazi)

    def Yukle(self, sessiz=False):
        self.yukleSaat = app.GetTime()
        net.SendChatPacket("/ff_gm panel")
        if not sessiz:
            self.MesajYaz(MESAJLAR["gonderildi"])

    def SonraYenile(self, sn):
        self.yenileSaatleri.append(app.GetTime() + sn)

    def SunucudanGeldi(self):
        self.yukleSaat = 0.0
        if not _arena:
            return
        acik, enaz, encok, kalan, kadro, fark, kuyruk, mac, sinir, arenada = _arena
        if acik:
            ek = "  (kalan %s)" % _SureYazi(kalan) if kalan > 0 else ""
            self.durumYazi.SetText("AÇIK  Sv %d-%d%s" % (enaz, encok, ek))
            self.durumYazi.SetPackedFontColor(YESIL)
            if not self.minYazi.IsFocus() and not self.maxYazi.IsFocus():
                self.minYazi.SetText("%d" % enaz)
                self.maxYazi.SetText("%d" % encok)
        else:
            self.durumYazi.SetText("KAPALI")
            self.durumYazi.SetPackedFontColor(TURUNCU)
        if arenada >= 0:
            self.kuyrukYazi.SetText("%d kişi  ·  süren maç: %d  ·  arenada: %d / %s"
                                    % (kuyruk, mac, arenada, "%d" % sinir if sinir > 0 else "sınırsız"))
        else:
            self.kuyrukYazi.SetText("%d kişi  ·  süren maç: %d" % (kuyruk, mac))
        self.kuyrukYazi.SetPackedFontColor(BEJ)
        if not self.kadroYazi.IsFocus():
            self.kadroYazi.SetText("%d" % kadro)
        if not self.farkYazi.IsFocus():
            self.farkYazi.SetText("%d" % fark)
        if not self.sinirYazi.IsFocus() and sinir >= 0:
            self.sinirYazi.SetText("%d" % sinir)
        ne, self.bekleyenNe = self.bekleyenNe, None
        if ne == "kadro":
            self.MesajYaz("Kaydedildi: maç %d oyuncuyla başlar." % kadro)
        elif ne == "fark":
            self.MesajYaz("Kaydedildi: seviye farkı %s." % ("±%d" % fark if fark > 0 else "kapalı"))
        elif ne == "sinir":
            if sinir > 0:
                self.MesajYaz("Kaydedildi: aynı anda en çok %d oyuncu." % sinir)
            else:
                self.MesajYaz("Kaydedildi: oyuncu sınırı yok.")
        elif self.sonMesaj == MESAJLAR["gonderildi"]:
            self.MesajYaz(MESAJLAR["guncellendi"])

    def Baslat(self):
        sure = _LeylaSayi(self.sureYazi.GetText())
        enaz = _LeylaSayi(self.minYazi.GetText())
        encok = _LeylaSayi(self.maxYazi.GetText())
        if sure is None or not 1 <= sure <= 10080:
            self.MesajYaz(MESAJLAR["hata_sure"], TURUNCU)
            return
        if enaz is None or encok is None or not 1 <= enaz <= encok <= 105:
            self.MesajYaz("Seviye 1 - 105 olmalı; Min, Max'tan büyük olamaz.", TURUNCU)
            return
        _girdi["arena"] = ("%d" % sure, "%d" % enaz, "%d" % encok)
        if not KomutGonder("AC arena %d %d %d" % (sure, enaz, encok), self):
            return
        self.MesajYaz(MESAJLAR["gonderildi"])
        self.SonraYenile(3.0)
        self.SonraYenile(22.0)

    def BitirSor(self):
        self.__Sor("bitir", "Sorel2 Arenası kapatılsın mı? (sıradakiler çıkarılır)")

    def __Ayar(self, kutu, enaz, encok, hata, komut, ne):
        deger = _LeylaSayi(kutu.GetText())
        if deger is None or not enaz <= deger <= encok:
            self.MesajYaz(hata % encok, TURUNCU)
            return
        kutu.KillFocus()
        net.SendChatPacket(komut % deger)
        self.bekleyenNe = ne
        self.MesajYaz(MESAJLAR["gonderildi"])
        self.SonraYenile(1.0)

    def KadroKaydet(self):
        self.__Ayar(self.kadroYazi, 1, ARENA_KADRO_MAX, "Maç için oyuncu 1 - %d olmalı.", "/ff_gm kadro %d", "kadro")

    def FarkKaydet(self):
        self.__Ayar(self.farkYazi, 0, ARENA_FARK_MAX, "Seviye farkı 0 - %d olmalı (0 = kapalı).", "/ff_gm seviye %d",
                    "fark")

    def SinirKaydet(self):
        self.__Ayar(self.sinirYazi, 0, ARENA_SINIR_MAX, "Oyuncu sınırı 0 - %d olmalı (0 = sınırsız).",
                    "/ff_gm sinir %d", "sinir")

    def MacSor(self):
        if _arena and not _arena[0]:
            self.MesajYaz("Önce etkinliği aç (yukarıda Aç).", TURUNCU)
            return
        self.__Sor("mac", "Sıradakilerle maç şimdi başlasın mı? (20 kişi beklenmez)")

    def MacBitirSor(self):
        self.__Sor("macbitir", "Süren maç şimdi bitirilsin mi? (ödül verilmez)")

    def __Sor(self, ne, varek):
        if self.soru is None:
            self.soru = _Soru105()
            self.soru.SetAcceptEvent(ui.__mem_func__(self.SoruEvet))
            self.soru.SetCancelEvent(ui.__mem_func__(self.SoruHayir))
        self.soruNe = ne
        self.soru.SetText(varek)
        self.soru.Open()

    def SoruEvet(self):
        ne, self.soruNe = self.soruNe, None
        if self.soru is not None:
            self.soru.Close()
        if ne == "bitir":
            if KomutGonder("KAPAT arena", self):
                self.MesajYaz(MESAJLAR["gonderildi"])
                self.SonraYenile(3.0)
                self.SonraYenile(22.0)
        elif ne in ("mac", "macbitir"):
            net.SendChatPacket("/ff_gm baslat" if ne == "mac" else "/ff_gm bitir")
            self.bekleyenNe = None
            self.MesajYaz(MESAJLAR["gonderildi"])

    def SoruHayir(self):
        self.soruNe = None
        if self.soru is not None:
            self.soru.Close()

    def MesajYaz(self, varek, renk=SARI):
        self.sonMesaj = varek
        self.mesajYazi.SetText(varek)
        self.mesajYazi.SetPackedFontColor(renk)

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        for kutu in self.__Kutular():
            kutu.KillFocus()
        if self.soru is not None:
            self.soru.Close()
        self.yenileSaatleri = []
        self.Hide()

    def Temizle(self):
        self.Close()
        self.parcalar = []
        self.soru = None

    def OnUpdate(self):
        ZamanAsimi()
        simdi = app.GetTime()
        if self.yenileSaatleri and simdi >= min(self.yenileSaatleri):
            self.yenileSaatleri = [t for t in self.yenileSaatleri if t > simdi]
            self.Yukle(True)
        if self.yukleSaat and simdi - self.yukleSaat > self.BEKLEME:
            self.yukleSaat = 0.0
            self.bekleyenNe = None
            self.MesajYaz("Cevap gelmedi (arena kanalı CH99 kapalı olabilir).", TURUNCU)


_SINIFLAR["arena"] = ArenaPenceresi


# ---------------------------------------------------------------------------------------------
# Event management window: one card per event in three tabs, and the selected event's settings.

class EtkinlikPenceresi(_Pano105):
    GENISLIK = 480
    YUKSEKLIK = 534

    def __init__(self):
        _Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.SetSize(self.GENISLIK, self.YUKSEKLIK)
        self.SetCenterPosition()
        self.SetTitleName("Etkinlik Yönetimi")
        self.SetCloseEvent(ui.__mem_func__(self.Close))
        self.parcalar = []
        self.kartlar = {}
        self.sekmeDugmeleri = []
        self.sekme = 0
        self.secili = None
        self.soru = None
        self.soruKod = None
        self.sonMesaj = ""
        kacis = ui.__mem_func__(self.Close)
        x = 14
        for i, baslik in enumerate(SEKMELER):
            dugme = _Dugme(self, baslik, x, 38, "large", ui.__mem_func__(self.SekmeSec), (i,), YAZI_ORTA, _Secim105,
                           SEKME_DUGME)
            self.sekmeDugmeleri.append(dugme)
            x += dugme.GetWidth() + 3
        self.parcalar.append(_Ince(self, 10, 60, 460, 240))
        self.cerceve = [_Cubuk(self, 0, 0, 2, 2, ALTIN) for _ in range(4)]
        for tanim in ETKINLIKLER:
            self.__KartKur(tanim[0], tanim[2], tanim[3])
        self.parcalar.append(_Ince(self, 10, 304, 460, 158))
        self.kIkon = ui.ImageBox()
        self.kIkon.SetParent(self)
        self.kIkon.SetPosition(22, 316)
        self.kBaslik = _Yazi(self, "", 82, 316, BASLIK_RENK, YAZI_BASLIK)
        self.kDurum = _Yazi(self, "", 82, 338, GRI, YAZI_ORTA)
        self.kAciklama = _Yazi(self, "", 24, 362, SONUK, YAZI_KUCUK)
        cerceve, self.sureYazi = _Kutu(self, 78, 388, 52, 5, "60", kacis)
        self.sureParca = [_Yazi(self, "Süre", 24, 390, BEJ), cerceve, _Yazi(self, "dk", 136, 390, GRI)]
        for i, (ad, dakika) in enumerate(HIZLI_SURELER):
            self.sureParca.append(_Dugme(self, ad, 160 + 46 * i, 388, "small", ui.__mem_func__(self.HizliSure),
                                         (dakika,), YAZI_ORTA))
        self.oranEtiket = _Yazi(self, "", 24, 420, BEJ)
        self.oranKutu, self.oranYazi = _Kutu(self, 78, 418, 52, 6, "", kacis)
        self.oranBirim = _Yazi(self, "", 136, 420, GRI)
        self.ekstraEtiket = _Yazi(self, "", 170, 420, BEJ)
        self.esyaKutu, self.esyaYazi = _Kutu(self, 214, 418, 64, 6, "", kacis)
        self.bonusDugme = _Dugme(self, BONUS_ADLARI[_bonus_tip[0] - 1], 214, 418, "middle",
                                 ui.__mem_func__(self.BonusDegistir), (), YAZI_ORTA)
        self.baslatDugme = _Dugme(self, "Başlat", 372, 386, "large", ui.__mem_func__(self.Baslat))
        self.bitirDugme = _Dugme(self, "Bitir", 372, 416, "large", ui.__mem_func__(self.BitirSor))
        self.mesajYazi = _Yazi(self, "", 18, 470, SARI, YAZI_ORTA)
        eski = _Dugme(self, "Eski Panel", 0, 494, "large", ui.__mem_func__(self.EskiPanel), (), YAZI_ORTA)
        eski.SetPosition(self.GENISLIK - 18 - eski.GetWidth(), 494)
        yenile = _Dugme(self, "Yenile", 0, 494, "middle", ui.__mem_func__(self.Yenile), (), YAZI_ORTA)
        yenile.SetPosition(self.GENISLIK - 18 - eski.GetWidth() - 6 - yenile.GetWidth(), 494)
        self.parcalar.extend((eski, yenile))
        self.SekmeSec(0)

    def __KartKur(self, kod, ad, ikon):
        yol = IKON_YOL + ikon + ".png"
        if ikon and app.IsExistFile(yol):
            resim = ui.ImageBox()
            resim.SetParent(self)
            resim.LoadImage(yol)
        else:
            resim = ui.ExpandedImageBox()
            resim.SetParent(self)
            resim.LoadImage(BOS_KARE)
            resim.SetScale(1.736842105263158, 1.4035087719298245)
        resim.SetEvent(ui.__mem_func__(self.KartTikla), "mouse_click", kod)
        adYazi = _Yazi(self, ad, 0, 0, BEJ, YAZI_ORTA, True)
        durumYazi = _Yazi(self, "?", 0, 0, GRI, YAZI_KUCUK, True)
        self.kartlar[kod] = (resim, adYazi, durumYazi)

    def SekmeSec(self, sekme):
        self.sekme = sekme
        for i, dugme in enumerate(self.sekmeDugmeleri):
            if i == sekme:
                dugme.Down()
            else:
                dugme.SetUp()
        t = 0
        ilk = None
        for tanim in ETKINLIKLER:
            resim, adYazi, durumYazi = self.kartlar[tanim[0]]
            if tanim[1] != sekme:
                for parca in (resim, adYazi, durumYazi):
                    parca.Hide()
                continue
            x, y = 22 + 111 * (t % 4), 74 + 114 * (t // 4)
            resim.SetPosition(x + 1, y)
            adYazi.SetPosition(x + 50, y + 80)
            durumYazi.SetPosition(x + 50, y + 95)
            for parca in (resim, adYazi, durumYazi):
                parca.Show()
            self.KartYenile(tanim[0])
            if ilk is None:
                ilk = tanim[0]
            t += 1
        secili = _Tanim(self.secili) if self.secili else None
        self.Sec(self.secili if secili and secili[1] == sekme else ilk)

    def KartTikla(self, olay, kod):
        self.Sec(kod)

    def Sec(self, kod):
        if self.secili and self.secili != kod:
            self.__GirdiSakla()
        self.secili = kod
        x, y = self.kartlar[kod][0].GetLocalPosition()
        x, y = x - 5, y - 4
        ust, alt, sol, sag = self.cerceve
        ust.SetPosition(x, y)
        ust.SetSize(109, 2)
        alt.SetPosition(x, y + 116 - 2)
        alt.SetSize(109, 2)
        sol.SetPosition(x, y)
        sol.SetSize(2, 116)
        sag.SetPosition(x + 109 - 2, y)
        sag.SetSize(2, 116)
        self.__AyarKur()

    def __GirdiSakla(self):
        _girdi[self.secili] = (self.sureYazi.GetText(), self.oranYazi.GetText(), self.esyaYazi.GetText())

    def __AyarKur(self):
        kod = self.secili
        tanim = _Tanim(kod)
        yol = KUCUK_IKON_YOL + tanim[3] + ".png"
        if tanim[3] and app.IsExistFile(yol):
            self.kIkon.LoadImage(yol)
            self.kIkon.Show()
        else:
            self.kIkon.Hide()
        self.kBaslik.SetText(tanim[4])
        self.kAciklama.SetText(tanim[5])
        self.__AyarDurum()
        ox = kod == "ox"
        for parca in self.sureParca:
            if ox:
                parca.Hide()
            else:
                parca.Show()
        oran = tanim[6]
        for parca in (self.oranEtiket, self.oranKutu, self.oranBirim):
            if oran is None:
                parca.Hide()
            else:
                parca.Show()
        if oran is not None:
            self.oranEtiket.SetText(oran[0])
            self.oranBirim.SetText(oran[1] or " ")
        for parca in (self.ekstraEtiket, self.esyaKutu, self.bonusDugme):
            parca.Hide()
        ekstra = {"esya": ("Eşya", self.esyaKutu), "bonus": ("Tür", self.bonusDugme),
                  "maxsv": ("Max Sv", self.esyaKutu)}.get(tanim[7])
        if ekstra is not None:
            self.ekstraEtiket.SetText(ekstra[0])
            self.ekstraEtiket.Show()
            ekstra[1].Show()
        if ox:
            self.baslatDugme.SetText("OX Paneli")
            self.bitirDugme.Hide()
        else:
            self.baslatDugme.SetText("Başlat")
            self.bitirDugme.Show()
        girdi = _girdi.get(kod) or (("60", "1", "105") if tanim[7] == "maxsv" else ("60", "", ""))
        self.sureYazi.SetText(girdi[0])
        self.oranYazi.SetText(girdi[1])
        self.esyaYazi.SetText(girdi[2])

    def __AyarDurum(self):
        kod = self.secili
        durum = _durum.get(kod)
        if durum is None:
            metin, renk = "Durum bekleniyor...", GRI
        elif kod == "ox":
            metin, renk = {1: ("KAYIT AÇIK", TURUNCU), 2: ("YARIŞMA SÜRÜYOR", TURUNCU)}.get(durum[0], ("Kapalı", GRI))
        elif durum[0] and durum[1] >= 0:
            metin, renk = "AÇIK · " + _SureYazi(durum[1]) + " kaldı", YESIL
        elif durum[0]:
            metin, renk = "AÇIK (süre yok)", YESIL
        else:
            metin, renk = "Kapalı", GRI
        self.kDurum.SetText(metin)
        self.kDurum.SetPackedFontColor(renk)

    def KartYenile(self, kod):
        if kod not in self.kartlar:
            return
        resim, adYazi, durumYazi = self.kartlar[kod]
        durum = _durum.get(kod)
        if durum is None:
            resim.SetAlpha(0.45)
            durumYazi.SetText("?")
            durumYazi.SetPackedFontColor(GRI)
        else:
            acik, kalan = durum
            if kod == "ox":
                metin = ("Kapalı", "KAYIT AÇIK", "YARIŞMA")[min(max(acik, 0), 2)]
                renk = TURUNCU if acik else GRI
            elif acik and kalan >= 0:
                metin, renk = "AÇIK · " + _SureYazi(kalan), YESIL
            elif acik:
                metin, renk = "AÇIK", YESIL
            else:
                metin, renk = "Kapalı", GRI
            resim.SetAlpha(1.0 if acik else 0.45)
            adYazi.SetPackedFontColor(BEJ if acik else GRI)
            durumYazi.SetText(metin)
            durumYazi.SetPackedFontColor(renk)
        if kod == self.secili:
            self.__AyarDurum()

    def HizliSure(self, dk):
        self.sureYazi.SetText("%d" % dk)

    def BonusDegistir(self):
        _bonus_tip[0] = _bonus_tip[0] % len(BONUS_ADLARI) + 1
        self.bonusDugme.SetText(BONUS_ADLARI[_bonus_tip[0] - 1])

    def Baslat(self):
        kod = self.secili
        if not kod:
            return
        if kod == "ox":
            self.EskiPanel()
            return
        tanim = _Tanim(kod)
        sureMetni = self.sureYazi.GetText().strip()
        sure = _LeylaSayi(sureMetni)
        if sure is None or not 0 <= sure <= 10080 or (kod in MOTOR and sure < 1):
            self.MesajYaz(MESAJLAR["hata_sure"])
            return
        oranMetni, oranDegeri = "", "0"
        if tanim[6] is not None:
            etiket, birim, enaz, encok, ondalik = tanim[6]
            oranMetni = self.oranYazi.GetText().strip().replace(",", ".")
            try:
                deger = float(oranMetni)
            except ValueError:
                deger = None
            if deger is None or deger != deger or deger in (float("inf"), float("-inf")):
                self.MesajYaz(MESAJLAR["hata_oran"])
                return
            if ondalik:
                if not enaz < deger <= encok:
                    self.MesajYaz(MESAJLAR["hata_oran"])
                    return
                oranDegeri = "%g" % deger
            else:
                tam = int(deger)
                if not enaz <= tam <= encok:
                    self.MesajYaz(MESAJLAR["hata_oran"])
                    return
                oranDegeri = "%d" % tam
        esyaMetni, ekDegeri = "", "0"
        if tanim[7] in ("esya", "maxsv"):
            esyaMetni = self.esyaYazi.GetText().strip()
            n = _LeylaSayi(esyaMetni)
            if tanim[7] == "esya" and (n is None or n < 1):
                self.MesajYaz(MESAJLAR["hata_esya"])
                return
            if tanim[7] == "maxsv" and (n is None or not 1 <= n <= 105 or n < int(oranDegeri)):
                self.MesajYaz(MESAJLAR["hata_seviye"])
                return
            ekDegeri = "%d" % n
        elif tanim[7] == "bonus":
            ekDegeri = "%d" % _bonus_tip[0]
        _girdi[kod] = (sureMetni, oranMetni, esyaMetni)
        if KomutGonder("AC %s %d %s %s" % (kod, sure, oranDegeri, ekDegeri), self):
            self.MesajYaz(MESAJLAR["gonderildi"])

    def BitirSor(self):
        kod = self.secili
        if not kod or kod == "ox":
            return
        if self.soru is None:
            self.soru = _Soru105()
            self.soru.SetAcceptEvent(ui.__mem_func__(self.BitirOnay))
            self.soru.SetCancelEvent(ui.__mem_func__(self.BitirVazgec))
        self.soruKod = kod
        self.soru.SetText(_Tanim(kod)[4] + " kapatılsın mı?")
        self.soru.Open()

    def BitirOnay(self):
        self.soru.Close()
        if self.soruKod:
            if KomutGonder("KAPAT " + self.soruKod, self):
                self.MesajYaz(MESAJLAR["gonderildi"])
        self.soruKod = None

    def BitirVazgec(self):
        self.soru.Close()
        self.soruKod = None

    def Yenile(self):
        if KomutGonder("DURUM", self):
            self.MesajYaz(MESAJLAR["gonderildi"])

    def EskiPanel(self):
        if KomutGonder("ESKI", self):
            self.Close()

    def MesajYaz(self, varek):
        self.sonMesaj = varek
        self.mesajYazi.SetText(varek)

    def Open(self):
        for kod in self.kartlar:
            self.KartYenile(kod)
        self.Show()
        self.SetTop()

    def Close(self):
        for kutu in (self.sureYazi, self.oranYazi, self.esyaYazi):
            kutu.KillFocus()
        if self.secili:
            self.__GirdiSakla()
        if self.soru is not None:
            self.soru.Close()
        self.Hide()

    def Temizle(self):
        self.Close()
        self.soru = None
        self.kartlar = {}
        self.parcalar = []

    def OnUpdate(self):
        ZamanAsimi()


_SINIFLAR["etkinlik"] = EtkinlikPenceresi
