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
import _fragment

# The fragments reach these names through this module, where tests replace them.
_FRAGMENT_NAMES = (net, event, wndMgr, dbg, constInfo)

# player and item belong to the module's set of imports; the windows of the event pages read them.
_ = (player, item)

YAZI = "Tahoma:14"
YAZI_ORTA = "Tahoma:13"
YAZI_KUCUK = "Tahoma:12"
YAZI_KALIN = "Tahoma:14b"
YAZI_KUCUK_KALIN = "Tahoma:12b"
ACIKLAMA_RENK = 0xFFCDC3A8
YAZI_BASLIK = "Tahoma:16"

BEJ = 0xFFE8DEC4
GRI = 0xFFA0A0A0
SONUK = 0xFF96927F
YESIL = 0xFF7FE07F
TURUNCU = 0xFFFFB84D
SARI = 0xFFFFE08A
BASLIK_RENK = 0xFFFFE6BA
ALTIN = 0xFFD4B86A
SATIR_ZEMIN = 0x0EFFFFFF

IKON_YOL = "event_calendar/icons/"
KUCUK_IKON_YOL = "event_calendar/icons/ui_icon/"
BOS_KARE = "event_calendar/black_bg.png"
PUBLIC_DUGME = "d:/quor vuva/ui/public/%s_button_%s.sub"
SEKME_DUGME = "d:/quor vuva/ui/game/windows/tab_button_%s_%s.sub"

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

GRUPLAR = (
    ("etkinlikler", "Etkinlikler", "Etkinlik, boss, Kaçak, takvim, Leyla, arena",
     ("etkinlik", "dboss", "kacak", "bereket", "takvim", "leyla", "arena")),
    ("gmislem", "GM İşlemleri", "Komutlar, oyuncular, duyurular", ("gm", "oyuncu", "duyuru")),
)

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

BONUS_ADLARI = ("Canavar", "Saldırı", "Savunma", "EXP", "Eşya", "Zave")

HIZLI_SURELER = (("30", 30), ("60", 60), ("120", 120), ("1 gün", 1440))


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
    # Digit-group underscores ("1_0") are no number the server writes; Python 3's float would
    # take them where the client always refused them.
    if isinstance(x, str) and "_" in x:
        return varsayilan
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

    def OnPressEscapeKey(self):
        self.Close()
        return True


# ---------------------------------------------------------------------------------------------
# Window registry: each window class enters itself under its key as it is defined; the command
# windows are built from their catalogue entries.

_SINIFLAR = {"menu": AnaMenu}

_LISTE_ISTEKLERI = {"dboss": "DBLISTE", "kacak": "KCLISTE", "bereket": "BRLISTE"}


# The panel's window registry, commands and record handlers live in their own fragment.
_uietkinlikpaneli_komut = _fragment.load("_uietkinlikpaneli_komut")
_Pencere = _uietkinlikpaneli_komut._Pencere
Kisayol = _uietkinlikpaneli_komut.Kisayol
IndexAyarla = _uietkinlikpaneli_komut.IndexAyarla
Goster = _uietkinlikpaneli_komut.Goster
AnaMenuAc = _uietkinlikpaneli_komut.AnaMenuAc
PencereAc = _uietkinlikpaneli_komut.PencereAc
Mesaj = _uietkinlikpaneli_komut.Mesaj
_BanAdi = _uietkinlikpaneli_komut._BanAdi
ZamanAsimi = _uietkinlikpaneli_komut.ZamanAsimi
PencereYut = _uietkinlikpaneli_komut.PencereYut
Kapat = _uietkinlikpaneli_komut.Kapat
DazadaAc = _uietkinlikpaneli_komut.DazadaAc
KomutGonder = _uietkinlikpaneli_komut.KomutGonder
KomutIstendi = _uietkinlikpaneli_komut.KomutIstendi
KomutBitti = _uietkinlikpaneli_komut.KomutBitti
_Tanim = _uietkinlikpaneli_komut._Tanim
_Yaz = _uietkinlikpaneli_komut._Yaz
_SaatCoz = _uietkinlikpaneli_komut._SaatCoz
_SaatListe = _uietkinlikpaneli_komut._SaatListe
_GunSayisi = _uietkinlikpaneli_komut._GunSayisi
_Tarih = _uietkinlikpaneli_komut._Tarih
_TarihCoz = _uietkinlikpaneli_komut._TarihCoz
_SureYazi = _uietkinlikpaneli_komut._SureYazi
_TkSure = _uietkinlikpaneli_komut._TkSure
_TkEtiket = _uietkinlikpaneli_komut._TkEtiket
_TkSaatYazi = _uietkinlikpaneli_komut._TkSaatYazi
_TkGunYazi = _uietkinlikpaneli_komut._TkGunYazi
_TkTarih = _uietkinlikpaneli_komut._TkTarih
_TkSaniye = _uietkinlikpaneli_komut._TkSaniye
_TkAnahtar = _uietkinlikpaneli_komut._TkAnahtar
_SatirEkle = _uietkinlikpaneli_komut._SatirEkle
TakvimSlot = _uietkinlikpaneli_komut.TakvimSlot
TakvimSlotSon = _uietkinlikpaneli_komut.TakvimSlotSon
TakvimTamam = _uietkinlikpaneli_komut.TakvimTamam
TakvimIptal = _uietkinlikpaneli_komut.TakvimIptal
TakvimGun = _uietkinlikpaneli_komut.TakvimGun
TakvimGunSon = _uietkinlikpaneli_komut.TakvimGunSon
_TkMesgul = _uietkinlikpaneli_komut._TkMesgul
_TkGonder = _uietkinlikpaneli_komut._TkGonder
_TkKuyruk = _uietkinlikpaneli_komut._TkKuyruk
_TakvimTanim = _uietkinlikpaneli_komut._TakvimTanim
_TakvimOzet = _uietkinlikpaneli_komut._TakvimOzet
_leyla = _uietkinlikpaneli_komut._leyla
_leyla_tahta = _uietkinlikpaneli_komut._leyla_tahta
_leyla_tur = _uietkinlikpaneli_komut._leyla_tur
_leyla_esya = _uietkinlikpaneli_komut._leyla_esya
_arena = _uietkinlikpaneli_komut._arena
_KADEME_NORMAL = _uietkinlikpaneli_komut._KADEME_NORMAL
_KADEME_NADIR = _uietkinlikpaneli_komut._KADEME_NADIR
_KADEME_ANTIK = _uietkinlikpaneli_komut._KADEME_ANTIK
_LeylaSayi = _uietkinlikpaneli_komut._LeylaSayi
_ArenaSayi = _uietkinlikpaneli_komut._ArenaSayi
_LeylaKademe = _uietkinlikpaneli_komut._LeylaKademe
_LeylaEsya = _uietkinlikpaneli_komut._LeylaEsya
_Parcalar = _uietkinlikpaneli_komut._Parcalar
LeylaDurum = _uietkinlikpaneli_komut.LeylaDurum
LeylaTahta = _uietkinlikpaneli_komut.LeylaTahta
LeylaTur = _uietkinlikpaneli_komut.LeylaTur
LeylaSon = _uietkinlikpaneli_komut.LeylaSon
LeylaTamam = _uietkinlikpaneli_komut.LeylaTamam
LeylaHata = _uietkinlikpaneli_komut.LeylaHata
ArenaDurum = _uietkinlikpaneli_komut.ArenaDurum
_ArenaYaz = _uietkinlikpaneli_komut._ArenaYaz
ArenaMac = _uietkinlikpaneli_komut.ArenaMac
ArenaBitir = _uietkinlikpaneli_komut.ArenaBitir
_durum = _uietkinlikpaneli_komut._durum
_dboss = _uietkinlikpaneli_komut._dboss
_dboss_yollanan = _uietkinlikpaneli_komut._dboss_yollanan
_kacak = _uietkinlikpaneli_komut._kacak
_kacak_yollanan = _uietkinlikpaneli_komut._kacak_yollanan
_bereket = _uietkinlikpaneli_komut._bereket
_bereket_saat = _uietkinlikpaneli_komut._bereket_saat
_kacak_yer = _uietkinlikpaneli_komut._kacak_yer
_kacak_yer_gelen = _uietkinlikpaneli_komut._kacak_yer_gelen
_kacak_yer_saat = _uietkinlikpaneli_komut._kacak_yer_saat
_Tamlar = _uietkinlikpaneli_komut._Tamlar
_Guncellendi = _uietkinlikpaneli_komut._Guncellendi
SatirAyarla = _uietkinlikpaneli_komut.SatirAyarla
DBossSatir = _uietkinlikpaneli_komut.DBossSatir
DBossSon = _uietkinlikpaneli_komut.DBossSon
DBossTamam = _uietkinlikpaneli_komut.DBossTamam
_DBossDeger = _uietkinlikpaneli_komut._DBossDeger
KacakSatir = _uietkinlikpaneli_komut.KacakSatir
KacakTamam = _uietkinlikpaneli_komut.KacakTamam
_KacakDeger = _uietkinlikpaneli_komut._KacakDeger
_KacakHaritaSira = _uietkinlikpaneli_komut._KacakHaritaSira
_KacakHaritaAdi = _uietkinlikpaneli_komut._KacakHaritaAdi
KacakYerSatir = _uietkinlikpaneli_komut.KacakYerSatir
KacakYerSon = _uietkinlikpaneli_komut.KacakYerSon
BereketSatir = _uietkinlikpaneli_komut.BereketSatir
BereketTamam = _uietkinlikpaneli_komut.BereketTamam
_S = _uietkinlikpaneli_komut._S
GM_KARAKTER = _uietkinlikpaneli_komut.GM_KARAKTER
GM_DUNYA = _uietkinlikpaneli_komut.GM_DUNYA
GM_ESYA = _uietkinlikpaneli_komut.GM_ESYA
GM_SUNUCU = _uietkinlikpaneli_komut.GM_SUNUCU
GM_BOT = _uietkinlikpaneli_komut.GM_BOT
_LoncaSatiri = _uietkinlikpaneli_komut._LoncaSatiri
GM_BOT_LONCA = _uietkinlikpaneli_komut.GM_BOT_LONCA
GM_BOT_BINEK = _uietkinlikpaneli_komut.GM_BOT_BINEK
OYUNCU_KOMUTLARI = _uietkinlikpaneli_komut.OYUNCU_KOMUTLARI
DUYURULAR = _uietkinlikpaneli_komut.DUYURULAR
KOMUT_PENCERELERI = _uietkinlikpaneli_komut.KOMUT_PENCERELERI
BOSSLAR = _uietkinlikpaneli_komut.BOSSLAR
KACAK_HARITALAR = _uietkinlikpaneli_komut.KACAK_HARITALAR
_DURUM_SINIRI = _uietkinlikpaneli_komut._DURUM_SINIRI
_Doldur = _uietkinlikpaneli_komut._Doldur
_OndalikTam = _uietkinlikpaneli_komut._OndalikTam


GUNLER = ("Her gün", "Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi")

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

# The server sends the calendar's rows one command each; a list that never ends must not grow
# without bound.
_TAKVIM_SATIR_SINIRI = 1000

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


# The game master's command window lives in its own fragment.
_uietkinlikpaneli_gm = _fragment.load("_uietkinlikpaneli_gm")
KomutPenceresi = _uietkinlikpaneli_gm.KomutPenceresi


# ---------------------------------------------------------------------------------------------
# World boss window

# The world event boards live in their own fragment.
_uietkinlikpaneli_dunya = _fragment.load("_uietkinlikpaneli_dunya")
DunyaBossPenceresi = _uietkinlikpaneli_dunya.DunyaBossPenceresi
KacakYerPenceresi = _uietkinlikpaneli_dunya.KacakYerPenceresi
_YaninaKoy = _uietkinlikpaneli_dunya._YaninaKoy
_Goster = _uietkinlikpaneli_dunya._Goster
_KacakYerAc = _uietkinlikpaneli_dunya._KacakYerAc
KacakPenceresi = _uietkinlikpaneli_dunya.KacakPenceresi
BereketPenceresi = _uietkinlikpaneli_dunya.BereketPenceresi


# ---------------------------------------------------------------------------------------------
# Event calendar: a planning form over the schedule the server keeps, with the days of one plan
# in a window of their own.

# The calendar windows live in their own fragment.
_uietkinlikpaneli_takvim = _fragment.load("_uietkinlikpaneli_takvim")
_OndalikSayi = _uietkinlikpaneli_takvim._OndalikSayi
_TarihKodu = _uietkinlikpaneli_takvim._TarihKodu
_TkSonucYaz = _uietkinlikpaneli_takvim._TkSonucYaz
_TkAdi = _uietkinlikpaneli_takvim._TkAdi
TakvimPenceresi = _uietkinlikpaneli_takvim.TakvimPenceresi
TakvimGunPenceresi = _uietkinlikpaneli_takvim.TakvimGunPenceresi


# ---------------------------------------------------------------------------------------------
# Village window: the event's state, Leyla's two strengthening prices and the reward tables,
# loaded with "/leyla panel" and saved as a paced series of chat commands.

LEYLA_TAHTA = 25
LEYLA_TUR = 10
LEYLA_TUR_SATIR = 15
LEYLA_SATIR = 8
LEYLA_FIYAT_MAX = 16000000

# Leyla's board lives in its own fragment.
_uietkinlikpaneli_leyla = _fragment.load("_uietkinlikpaneli_leyla")
LEYLA_HATA = _uietkinlikpaneli_leyla.LEYLA_HATA
LeylaPenceresi = _uietkinlikpaneli_leyla.LeylaPenceresi


# ---------------------------------------------------------------------------------------------
# Arena window: state through the "/ff_gm" chat commands, opening and closing through the channel.

ARENA_KADRO_MAX = 20
ARENA_FARK_MAX = 200
ARENA_SINIR_MAX = 5000

# The arena window lives in its own fragment.
_uietkinlikpaneli_arena = _fragment.load("_uietkinlikpaneli_arena")
ArenaPenceresi = _uietkinlikpaneli_arena.ArenaPenceresi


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
        sureEtiket = _Yazi(self, "Süre", 24, 390, BEJ)
        cerceve, sureYazi = _Kutu(self, 78, 388, 52, 5, "60", kacis)
        self.sureParca = [sureEtiket, cerceve, _Yazi(self, "dk", 136, 390, GRI)]
        self.sureYazi = sureYazi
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
                # Digit group underscores are no decimal number a game master types.
                deger = None if "_" in oranMetni else float(oranMetni)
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

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnUpdate(self):
        ZamanAsimi()


_SINIFLAR["etkinlik"] = EtkinlikPenceresi
