"""The event panel's module functions: opening and closing its windows, the commands it sends
and the records the server answers with (calendar, Leyla, arena, world boss, fugitive and
blessing rows), and the game master's command tables.

A fragment of uietkinlikpaneli: uietkinlikpaneli imports it where these names stood and re-exports every one, so
scripts import them through uietkinlikpaneli; its classes keep uietkinlikpaneli as their module. Its code reaches the
engine modules and every name of uietkinlikpaneli through the alias panel, so that a test that replaces one there is
seen here too.
"""
import uietkinlikpaneli as panel


def _Pencere(kod):
    pencere = panel._pencereler.get(kod)
    if pencere is not None:
        return pencere
    if kod in panel._SINIFLAR:
        pencere = panel._SINIFLAR[kod]()
    else:
        pencere = panel.KomutPenceresi(*panel.KOMUT_PENCERELERI[kod])
    panel._pencereler[kod] = pencere
    return pencere


def Kisayol():
    menu = panel._pencereler.get("menu")
    if menu is not None and menu.IsShow():
        menu.Close()
        return
    if panel._idx is None:
        return
    panel.KomutGonder("PANEL")


def IndexAyarla(idx):
    # The server's word is read as a plain decimal integer, as the client always read it (no
    # digit-group underscores); a refusal keeps the index the panel had.
    sayi = panel._LeylaSayi(idx)
    if sayi is None:
        panel.dbg.TraceError("uietkinlikpaneli.IndexAyarla: refused letter index %r" % (idx,))
        return
    panel._idx = sayi


def Goster():
    if panel._son_komut == "PANEL":
        panel.AnaMenuAc()
        return
    pencere = panel._Pencere("etkinlik")
    if not pencere.IsShow():
        pencere.Open()
    if getattr(pencere, "sonMesaj", None) == panel.MESAJLAR["gonderildi"]:
        pencere.MesajYaz(panel.MESAJLAR["guncellendi"])


def AnaMenuAc():
    menu = panel._Pencere("menu")
    if not menu.IsShow():
        sw, sh = panel.wndMgr.GetScreenWidth(), panel.wndMgr.GetScreenHeight()
        toplam = panel.AnaMenu.GENISLIK + 6 + 480
        if sw >= toplam + 20:
            menu.SetPosition((sw - toplam) // 2, max(20, (sh - 540) // 2))
        else:
            menu.SetCenterPosition()
    menu.Open()


def PencereAc(kod):
    pencere = panel._Pencere(kod)
    # The windows that push each other aside, in the order they are closed; the menu stays.
    for digeri in ("etkinlik", "dboss", "kacak", "kacakyer", "bereket", "takvim", "takvimgun", "leyla", "arena",
                   "gm", "oyuncu", "duyuru"):
        if digeri != kod and digeri in panel._pencereler and panel._pencereler[digeri].IsShow():
            panel._pencereler[digeri].Close()
    menu = panel._pencereler.get("menu")
    if menu is not None and menu.IsShow():
        x, y = menu.GetGlobalPosition()
        sw = panel.wndMgr.GetScreenWidth()
        x2 = x + panel.AnaMenu.GENISLIK + 6
        if x2 + pencere.GetWidth() > sw:
            x2 = max(0, sw - pencere.GetWidth())
        pencere.SetPosition(x2, y)
    pencere.Open()
    if kod == "etkinlik":
        panel.KomutGonder("DURUM")
    elif kod in panel._LISTE_ISTEKLERI:
        if panel.KomutGonder(panel._LISTE_ISTEKLERI[kod], pencere):
            pencere.MesajYaz(panel.MESAJLAR["gonderildi"])
    elif kod == "takvim":
        if panel._TkGonder("TKLISTE", pencere) == "gitti":
            pencere.MesajYaz(panel.MESAJLAR["gonderildi"])
    elif kod in ("leyla", "arena"):
        pencere.Yukle()


def Mesaj(kod):
    panel._Yaz(panel.MESAJLAR.get(kod, kod))
    if kod in ("takvim_silindi", "takvim_bitirildi"):
        for anahtar in ("takvim", "takvimgun"):
            pencere = panel._pencereler.get(anahtar)
            if pencere is not None and pencere.IsShow():
                pencere.YenileIste()
    if kod == "bereket_degisti" and "bereket" in panel._pencereler:
        panel._pencereler["bereket"].YenileIste()
    if kod in ("ban_kalici", "ban_sureli") and panel._ban_adi:
        panel.net.SendChatPacket("/dc " + panel._ban_adi)
    if kod.startswith("ban_") or kod.startswith("hata_"):
        panel._ban_adi = None


def _BanAdi(ad):
    panel._ban_adi = ad


def ZamanAsimi():
    if panel._bekleyen is not None and panel.app.GetTime() - panel._gonderildi > 5.0:
        panel._bekleyen = None
        panel._Yaz(panel.MESAJLAR["cevapsiz"])


def PencereYut(idx):
    if panel.app.GetTime() < panel._gizle_bitis:
        panel.event.ClearEventSet(idx)
        return True
    return False


def Kapat():
    for pencere in list(panel._pencereler.values()):
        pencere.Temizle()
    panel._pencereler.clear()
    panel._idx = None
    panel._bekleyen = None
    panel._mesaj_pencere = None
    panel._ban_adi = None
    panel._gizle_bitis = 0.0
    del panel._tk_kuyruk[:]
    # Rows of a list whose end never came would otherwise join the next game phase's list.
    panel._takvim_gelen = []
    panel._takvim_gun_gelen = []
    panel._kacak_yer_gelen = []


def DazadaAc(degistir=False):
    if not getattr(panel.app, "ENABLE_TREASURE_HUNT", False):
        return False
    try:
        arayuz = panel.constInfo.GetInterfaceInstance()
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
        panel.dbg.TraceError("uietkinlikpaneli.DazadaAc hata: %s" % hata)
        return False


# ---------------------------------------------------------------------------------------------
# Command channel

def KomutGonder(komut, pencere=None):
    panel._mesaj_pencere = pencere if pencere is not None else panel._pencereler.get("etkinlik")
    if panel._idx is None:
        panel._Yaz(panel.MESAJLAR["mektup"])
        return False
    if panel._bekleyen is not None and panel.app.GetTime() - panel._gonderildi < 5.0:
        panel._Yaz(panel.MESAJLAR["bekle"])
        return False
    panel._bekleyen = komut
    panel._gonderildi = panel.app.GetTime()
    # The quest letter is clicked with its index carrying bit 31.
    panel.event.QuestButtonClick(panel._idx - 2147483648)
    return True


def KomutIstendi():
    metin = panel._bekleyen if panel._bekleyen else "PANEL"
    panel._bekleyen = None
    panel._son_komut = metin
    # Quest windows the server opens while it runs the command stay hidden this long.
    panel._gizle_bitis = panel.app.GetTime() + 10.0
    panel.net.SendQuestInputStringPacket(metin)


def KomutBitti():
    panel._gizle_bitis = 0.0


def _Tanim(kod):
    for tanim in panel.ETKINLIKLER:
        if tanim[0] == kod:
            return tanim
    return None


def _Yaz(varek):
    for pencere in (panel._mesaj_pencere, panel._pencereler.get("etkinlik")):
        if pencere is not None and pencere.IsShow():
            pencere.MesajYaz(varek)
            return
    panel._Sohbet105(panel.chat.CHAT_TYPE_INFO, varek)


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
    sayilar = [panel._LeylaSayi(p) for p in parcalar] + [0]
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
        deger = panel._SaatCoz(parca)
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
    gun, ay = panel._LeylaSayi(parcalar[0]), panel._LeylaSayi(parcalar[1])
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
    tarih = panel._Tarih(ts)
    return "%02d:%02d:%02d" % (tarih[4], tarih[5], ts % 60)


# ---------------------------------------------------------------------------------------------
# Calendar data and the calendar command queue

def _TkAnahtar(x):
    metin = str(x)
    if ":" in metin:
        return metin
    return panel._Sayi(metin)


def _SatirEkle(liste, satir, ad):
    if len(liste) >= panel._TAKVIM_SATIR_SINIRI:
        panel.dbg.TraceError("uietkinlikpaneli.%s: refused a row beyond %d" % (ad, panel._TAKVIM_SATIR_SINIRI))
        return
    liste.append(satir)


def TakvimSlot(*a):
    if len(a) < 16:
        return
    satir = ((panel._TkAnahtar(a[0]), str(a[1])) + tuple(panel._Sayi(v)
             for v in a[2:7]) + (str(a[7]),) + tuple(panel._Sayi(v) for v in a[8:16]))
    panel._SatirEkle(panel._takvim_gelen, satir, "TakvimSlot")


def TakvimSlotSon(*a):
    panel._takvim = panel._takvim_gelen
    panel._takvim_gelen = []
    panel._takvim_saat = panel.app.GetTime()
    pencere = panel._pencereler.get("takvim")
    if pencere is None:
        return
    pencere.ListeDoldur()
    if getattr(pencere, "sonMesaj", None) in (panel.MESAJLAR["gonderildi"], panel.MESAJLAR["takvim_sirada"]):
        pencere.MesajYaz(panel.MESAJLAR["guncellendi"])


def TakvimTamam(*a):
    n = panel._Sayi(a[0]) if a else 0
    pencere = panel._pencereler.get("takvim")
    if n > 0:
        ilk = str(a[2]).replace("_", " ") if len(a) >= 3 else ""
        birim = "etkinlik" if pencere is not None and getattr(pencere, "sonSaatAdet", 1) > 1 else "gün"
        metin = "Plan kuruldu: %d %s, ilk %s" % (n, birim, ilk)
        renk = panel.YESIL
    else:
        neden = str(a[-1]) if a else "hata"
        metin = panel.MESAJLAR.get("takvim_" + neden, panel.MESAJLAR["takvim_hata"])
        renk = panel.TURUNCU
    if pencere is not None and pencere.IsShow():
        pencere.MesajYaz(metin, renk)
        if n > 0:
            pencere.yeniPlan = panel._Sayi(a[1]) if len(a) >= 2 else 0
            pencere.YenileIste()
        return
    panel._Sohbet105(panel.chat.CHAT_TYPE_INFO, metin)


def TakvimIptal(*a):
    anahtar = panel._TkAnahtar(a[0]) if a else 0
    silinen = panel._Sayi(a[1]) if len(a) >= 2 else 0
    kapanan = panel._Sayi(a[2]) if len(a) >= 3 else 0
    metin = "İptal edildi: %d gün silindi%s." % (silinen, ", açık olan kapandı" if kapanan else "")
    pencere = panel._pencereler.get("takvim")
    if pencere is not None and pencere.IsShow():
        pencere.MesajYaz(metin, panel.YESIL)
        pencere.YenileIste()
    else:
        panel._Sohbet105(panel.chat.CHAT_TYPE_INFO, metin)
    gun = panel._pencereler.get("takvimgun")
    if gun is not None and gun.IsShow() and gun.slot and gun.slot[0] == anahtar:
        gun.YenileIste()


def TakvimGun(*a):
    if len(a) < 7:
        return
    satir = (
        panel._Sayi(a[0]),
        str(a[1]),
        panel._Sayi(a[2]),
        panel._Sayi(a[3]),
        panel._Sayi(a[4]),
        str(a[5]),
        str(a[6]),
    )
    panel._SatirEkle(panel._takvim_gun_gelen, satir, "TakvimGun")


def TakvimGunSon(*a):
    panel._takvim_gun = panel._takvim_gun_gelen
    panel._takvim_gun_gelen = []
    panel._takvim_gun_plan = panel._TkAnahtar(a[0]) if a else 0
    panel._takvim_gun_sonraki = panel._Sayi(a[2]) if len(a) >= 3 else 0
    panel._takvim_gun_saat = panel.app.GetTime()
    gun = panel._pencereler.get("takvimgun")
    if gun is None or not gun.IsShow():
        return
    gun.Doldur()
    yapilan = len([s for s in panel._takvim_gun if s[3] in (2, 3)])
    bekleyen = len([s for s in panel._takvim_gun if s[3] == 0])
    acilmayan = len([s for s in panel._takvim_gun if s[3] == 4])
    ek = ", %d AÇILMADI" % acilmayan if acilmayan > 0 else ""
    gun.MesajYaz("%d gün: %d yapıldı, %d bekliyor%s." % (len(panel._takvim_gun), yapilan, bekleyen, ek),
                 panel.TURUNCU if acilmayan > 0 else panel.SARI)
    if 0 < panel._takvim_gun_sonraki < 21600:
        gun.otoYenile = panel.app.GetTime() + panel._takvim_gun_sonraki + 25
    else:
        gun.otoYenile = 0.0


def _TkMesgul():
    return panel._bekleyen is not None and panel.app.GetTime() - panel._gonderildi < 5.0


def _TkGonder(komut, pencere, sessiz=False):
    if panel._TkMesgul():
        for girdi in panel._tk_kuyruk:
            if girdi[0] == komut and girdi[1] is pencere:
                return "sirada"
        panel._tk_kuyruk.append((komut, pencere, sessiz))
        return "sirada"
    return "gitti" if panel.KomutGonder(komut, pencere) else ""


def _TkKuyruk():
    if not panel._tk_kuyruk or panel._TkMesgul():
        return
    komut, pencere, sessiz = panel._tk_kuyruk.pop(0)
    if panel.KomutGonder(komut, pencere) and not sessiz and pencere is not None and pencere.IsShow():
        pencere.MesajYaz(panel.MESAJLAR["gonderildi"])


def _TakvimTanim(kod):
    for tanim in panel.TAKVIM_ETKINLIKLERI:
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
            return "%s +%d" % (panel.BONUS_ADLARI[tp - 63], vl)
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
    metin = str(s).strip()
    # As in _Sayi: a text with digit-group underscores is no number.
    if "_" in metin:
        return None
    try:
        return int(float(metin))
    except (ValueError, OverflowError):
        return None


def _LeylaKademe(i):
    if type(i) is not int:
        return "Efsanevi"
    if i in panel._KADEME_NORMAL:
        return "Normal"
    if i in panel._KADEME_NADIR:
        return "Nadir"
    if i in panel._KADEME_ANTIK:
        return "Antik"
    return "Efsanevi"


def _LeylaEsya(vnum):
    if vnum in panel._leyla_esya:
        return panel._leyla_esya[vnum]
    sonuc = None
    try:
        if hasattr(panel.item, "SelectItemWiki"):
            var = panel.item.SelectItemWiki(vnum)
        else:
            panel.item.SelectItem(vnum)
            var = 1
        if var:
            sonuc = (
                panel.item.GetItemName(),
                panel.item.GetIconImageFileName(),
                panel.item.IsFlag(panel.item.ITEM_FLAG_STACKABLE),
            )
    except Exception as hata:
        panel.dbg.TraceError("uietkinlikpaneli._LeylaEsya %r: %s" % (vnum, hata))
        sonuc = None
    panel._leyla_esya[vnum] = sonuc
    return sonuc


def _Parcalar(metin, adet):
    """The integers of a token joined by ",", or None unless there are exactly `adet` of them."""
    parcalar = [panel._LeylaSayi(p) for p in str(metin).split(",")]
    if len(parcalar) != adet or None in parcalar:
        return None
    return tuple(parcalar)


def LeylaDurum(std, hiz, acik, kalan, *a):
    degerler = tuple(panel._LeylaSayi(v) for v in (std, hiz, acik, kalan))
    if None in degerler:
        return
    panel._leyla = degerler


def LeylaTahta(*a):
    # The board has a fixed number of cells; a longer list is one the village window never uses.
    panel._leyla_tahta = [panel._Parcalar(
        t, 2) or (0, 1) for t in a[:panel._TAKVIM_SATIR_SINIRI]]


def LeylaTur(tur, *a):
    numara = panel._LeylaSayi(tur)
    if numara is None:
        return
    if numara not in panel._leyla_tur and len(panel._leyla_tur) >= panel._TAKVIM_SATIR_SINIRI:
        panel.dbg.TraceError(
            "uietkinlikpaneli.LeylaTur: refused turn %d beyond %d turns" % (numara, panel._TAKVIM_SATIR_SINIRI)
        )
        return
    satirlar = [panel._Parcalar(t, 3) for t in a[:panel._TAKVIM_SATIR_SINIRI]]
    panel._leyla_tur[numara] = [s for s in satirlar if s is not None]


def LeylaSon(*a):
    pencere = panel._pencereler.get("leyla")
    if pencere is not None:
        pencere.SunucudanGeldi()


def LeylaTamam(ne="", *a):
    pencere = panel._pencereler.get("leyla")
    if pencere is not None:
        pencere.Tamam(ne, a)


def LeylaHata(ne="", sira="0", *a):
    pencere = panel._pencereler.get("leyla")
    if pencere is not None:
        pencere.Hata(ne, sira)


def ArenaDurum(*a):
    if len(a) < 8:
        return
    degerler = [panel._ArenaSayi(v) for v in a[:10]]
    if None in degerler:
        return
    degerler += [-1] * (10 - len(degerler))
    panel._arena = tuple(degerler)
    pencere = panel._pencereler.get("arena")
    if pencere is not None:
        pencere.SunucudanGeldi()


def _ArenaYaz(metin, basarili, yenilemeler):
    panel._Sohbet105(panel.chat.CHAT_TYPE_INFO, "[Sorel2 Arenası] " + metin)
    pencere = panel._pencereler.get("arena")
    if pencere is None or not pencere.IsShow():
        return
    pencere.bekleyenNe = None
    pencere.MesajYaz(metin, panel.YESIL if basarili else panel.TURUNCU)
    for saniye in yenilemeler:
        pencere.SonraYenile(saniye)


def ArenaMac(oldu="0", kisi="0", taraf="", *a):
    o = panel._ArenaSayi(oldu) or 0
    n = panel._ArenaSayi(kisi) or 0
    t = panel._ArenaSayi(taraf) if taraf != "" else None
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
    panel._ArenaYaz(metin, o, (1.0,))


def ArenaBitir(mac="0", *a):
    n = panel._ArenaSayi(mac) or 0
    if n > 0:
        panel._ArenaYaz("Maç bitirildi; herkes 20 sn içinde dışarı çıkar.", True, (1.0, 22.0))
    else:
        panel._ArenaYaz("Süren maç yok.", False, (1.0, 22.0))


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
_DURUM_SINIRI = 256


def _Tamlar(*degerler):
    """The words as decimal integers, or None when any of them is not one."""
    sayilar = tuple(panel._LeylaSayi(v) for v in degerler)
    return None if None in sayilar else sayilar


def _Guncellendi(pencere):
    if getattr(pencere, "sonMesaj", None) == panel.MESAJLAR["gonderildi"]:
        pencere.MesajYaz(panel.MESAJLAR["guncellendi"])


def SatirAyarla(kod, acik, kalan):
    sayilar = panel._Tamlar(acik, kalan)
    if sayilar is None:
        return
    if kod not in panel._durum and len(panel._durum) >= panel._DURUM_SINIRI:
        panel.dbg.TraceError(
            "uietkinlikpaneli.SatirAyarla: refused event %r beyond %d events" % (kod, panel._DURUM_SINIRI)
        )
        return
    panel._durum[kod] = sayilar
    pencere = panel._pencereler.get("etkinlik")
    if pencere is not None:
        pencere.KartYenile(kod)


def DBossSatir(vnum, aktif, zaman, can, yenileme):
    sayilar = panel._Tamlar(vnum, aktif, zaman, can, yenileme)
    if sayilar is None:
        return
    if sayilar[0] not in panel._dboss and len(panel._dboss) >= panel._DURUM_SINIRI:
        panel.dbg.TraceError(
            "uietkinlikpaneli.DBossSatir: refused boss %d beyond %d bosses" % (sayilar[0], panel._DURUM_SINIRI)
        )
        return
    panel._dboss[sayilar[0]] = sayilar[1:]


def DBossSon():
    pencere = panel._pencereler.get("dboss")
    if pencere is None:
        return
    pencere.Doldur()
    panel._Guncellendi(pencere)


def DBossTamam(vnum, aktif):
    numara = panel._LeylaSayi(vnum)
    if numara is None:
        return
    if numara in panel._dboss_yollanan:
        panel._dboss[numara] = panel._dboss_yollanan.pop(numara)
    panel._Yaz(panel.MESAJLAR["dboss_acik"] if aktif == "1" else panel.MESAJLAR["dboss_kapali"])
    pencere = panel._pencereler.get("dboss")
    if pencere is not None:
        pencere.Doldur()


def _DBossDeger(i):
    vnum, ad, yer, gun, saat, dk, can, yuzde, sn = panel.BOSSLAR[i]
    bilinen = vnum in panel._dboss
    aktif, zaman, fcan, yen = panel._dboss.get(vnum, (0, 0, 0, 0))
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
    sayilar = panel._Tamlar(aktif, pencere, onduyuru, omur, canli, harita, saat, adet, sahada)
    if sayilar is None:
        return
    panel._kacak = sayilar
    kacak = panel._pencereler.get("kacak")
    if kacak is None:
        return
    kacak.Doldur()
    panel._Guncellendi(kacak)


def KacakTamam(aktif):
    if panel._kacak_yollanan:
        panel._kacak = panel._kacak_yollanan
        panel._kacak_yollanan = None
    panel._Yaz(panel.MESAJLAR["kacak_acik"] if aktif == "1" else panel.MESAJLAR["kacak_kapali"])
    pencere = panel._pencereler.get("kacak")
    if pencere is not None:
        pencere.Doldur()


def _KacakDeger():
    if panel._kacak is None:
        return (False, 0, 6, 5, 20, 0, 0, 0, 1, -1)
    aktif, pencere, onduyuru, omur, canli, harita, saat, adet, sahada = panel._kacak
    return (True, aktif, pencere if pencere > 0 else 6, onduyuru - 1 if onduyuru > 0 else 5,
            omur if omur > 0 else 20, canli, harita, saat, adet if 1 <= adet <= 20 else 1, sahada)


def _KacakHaritaSira(harita):
    for sira, (numara, ad) in enumerate(panel.KACAK_HARITALAR):
        if numara == harita:
            return sira
    return 0


def _KacakHaritaAdi(harita):
    for numara, ad in panel.KACAK_HARITALAR:
        if numara == harita and numara != 0:
            return ad
    return "Harita %d" % harita


def KacakYerSatir(slot, harita, x, y, kalan):
    sayilar = panel._Tamlar(slot, harita, x, y, kalan)
    if sayilar is not None:
        panel._SatirEkle(panel._kacak_yer_gelen, sayilar, "KacakYerSatir")


def KacakYerSon(n):
    panel._kacak_yer = panel._kacak_yer_gelen
    panel._kacak_yer_gelen = []
    panel._kacak_yer_saat = panel.app.GetTime()
    pencere = panel._pencereler.get("kacakyer")
    if pencere is not None:
        pencere.Doldur()


def BereketSatir(acik, sure, yuzde, bitis, kanal, sonraki, simdi, aktif):
    sayilar = panel._Tamlar(acik, sure, yuzde, bitis, kanal, sonraki, simdi, aktif)
    if sayilar is None:
        return
    panel._bereket = sayilar
    panel._bereket_saat = panel.app.GetTime()
    pencere = panel._pencereler.get("bereket")
    if pencere is None:
        return
    pencere.Doldur()
    panel._Guncellendi(pencere)


def BereketTamam(acik):
    panel._Yaz(panel.MESAJLAR["bereket_acik"] if acik == "1" else panel.MESAJLAR["bereket_kapali"])
    pencere = panel._pencereler.get("bereket")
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
    ("Ekipmanı "
     "sil", "Takılı ekipman (/ipurge equip)", (), (("Sil", "/ipurge equip", "Takılı ekipmanın silinsin mi?"),)),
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
    ("Binek "
     "listesi", "Oranlar + kaç bot hangi binekte (/bot_binek liste)", (), (("Göster", "/bot_binek liste", None),)),
    ("Yeniden "
     "bindir", "Botlar yeni orana göre biner (/bot_binek yenile)", (), (("Uygula", "/bot_binek yenile", None),)),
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
