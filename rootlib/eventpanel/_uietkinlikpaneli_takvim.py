"""The calendar windows of the event panel: TakvimPenceresi and TakvimGunPenceresi.

A fragment of uietkinlikpaneli: uietkinlikpaneli imports it where these names stood and re-exports every one, so
scripts import them through uietkinlikpaneli; its classes keep uietkinlikpaneli as their module. Its code reaches the
engine modules and every name of uietkinlikpaneli through the alias panel, so that a test that replaces one there is
seen here too.
"""
import uietkinlikpaneli as panel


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
        pencere.MesajYaz(panel.MESAJLAR["gonderildi"])
    elif durum == "sirada":
        pencere.MesajYaz(panel.MESAJLAR["takvim_sirada"])


def _TkAdi(kod):
    if kod == "drop":
        return "Drop"
    tanim = panel._TakvimTanim(kod)
    return tanim[1] if tanim is not None else kod


class TakvimPenceresi(panel._Pano105):
    __module__ = "uietkinlikpaneli"

    GENISLIK = 480
    SATIR = 5
    SATIR_Y = 44
    GUNLER = ("Her gün", "Hafta içi", "Hafta sonu")
    HAFTA = ("Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz")

    def __init__(self):
        panel._Pano105.__init__(self)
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
        kapat = panel.ui.__mem_func__(self.Close)
        y = 38
        y2 = y + 164
        liste = 36 + self.SATIR * self.SATIR_Y
        y3 = y2 + liste + 6
        self.SetSize(self.GENISLIK, y3 + 48)
        self.SetCenterPosition()
        self.SetTitleName("Etkinlik Takvimi")
        self.SetCloseEvent(panel.ui.__mem_func__(self.Close))
        p, s = self.parcalar, self.s

        def yazi(varek, x, yy, renk, yazitipi=panel.YAZI, orta=False):
            return panel._Yazi(self, varek, x, yy, renk, yazitipi, orta)

        def dugme(varek, x, yy, boy, olay, arg=()):
            return panel._Dugme(self, varek, x, yy, boy, panel.ui.__mem_func__(olay), arg)

        def kutu(anahtar, x, yy, genislik, azami, deger="", cerceve=None):
            kutuCerceve, s[anahtar] = panel._Kutu(self, x, yy, genislik, azami, deger, kapat)
            if cerceve:
                s[cerceve] = kutuCerceve
            else:
                p.append(kutuCerceve)

        p.append(panel._Ince(self, 10, y, 460, 156))
        p.append(yazi("Etkinlik", 24, y + 13, panel.BEJ))
        p.append(dugme("<", 96, y + 10, "small", self.Kaydir, (-1,)))
        s["ad"] = yazi("", 198, y + 13, panel.SARI, panel.YAZI, True)
        p.append(dugme(">", 256, y + 10, "small", self.Kaydir, (1,)))
        p.append(dugme("Planla", 372, y + 10, "large", self.Planla))
        s["p1ad"] = yazi("", 24, y + 43, panel.BEJ)
        kutu("p1", 110, y + 40, 56, 6, cerceve="p1kutu")
        s["p2ad"] = yazi("", 190, y + 43, panel.BEJ)
        kutu("p2", 250, y + 40, 70, 6, cerceve="p2kutu")
        s["bgeri"] = dugme("<", 250, y + 40, "small", self.BonusKaydir, (-1,))
        s["bonusad"] = yazi("", 336, y + 43, panel.SARI, panel.YAZI, True)
        s["bileri"] = dugme(">", 380, y + 40, "small", self.BonusKaydir, (1,))
        p.append(yazi("Tarih", 24, y + 73, panel.BEJ))
        kutu("bas", 70, y + 70, 52, 5)
        p.append(yazi("-", 128, y + 73, panel.BEJ))
        kutu("bit", 140, y + 70, 52, 5)
        p.append(yazi("Günler", 212, y + 73, panel.BEJ))
        p.append(dugme("<", 262, y + 70, "small", self.GunKaydir, (-1,)))
        s["gunad"] = yazi("", 352, y + 73, panel.SARI, panel.YAZI, True)
        p.append(dugme(">", 400, y + 70, "small", self.GunKaydir, (1,)))
        p.append(yazi("Saat", 24, y + 103, panel.BEJ))
        kutu("saat", 70, y + 100, 150, 23)
        p.append(yazi("Süre", 232, y + 103, panel.BEJ))
        kutu("sure", 270, y + 100, 52, 5)
        p.append(yazi("dk", 328, y + 103, panel.BEJ))
        p.append(yazi("ör. 14:00 20:00", 350, y + 105, panel.SONUK, panel.YAZI_KUCUK))
        s["oniz"] = yazi("", 24, y + 133, panel.YESIL, panel.YAZI_ORTA)
        p.append(panel._Ince(self, 10, y2, 460, liste))
        s["liste"] = yazi("", 24, y2 + 9, panel.BASLIK_RENK)
        p.append(dugme("Yenile", 238, y2 + 6, "large", self.Yenile))
        p.append(dugme("<", 330, y2 + 6, "small", self.Sayfa, (-1,)))
        s["sayfa"] = yazi("", 396, y2 + 9, panel.GRI, panel.YAZI, True)
        p.append(dugme(">", 416, y2 + 6, "small", self.Sayfa, (1,)))
        for i in range(self.SATIR):
            ry = y2 + 34 + i * self.SATIR_Y
            ust = yazi("", 24, ry, panel.BEJ)
            alt = yazi("", 24, ry + 20, panel.GRI, panel.YAZI_ORTA)
            gunler = dugme("Günler", 322, ry + 17, "middle", self.Gunler, (i,))
            iptal = dugme("İptal", 390, ry + 17, "middle", self.Iptal, (i,))
            gunler.Hide()
            iptal.Hide()
            self.satirlar.append((ust, alt, gunler, iptal))
        self.mesajYazi = yazi("", 18, y3 + 3, panel.SARI, panel.YAZI_ORTA)
        p.append(
            yazi("Durum sunucunun kaydından. Madalyon takvime giremez.", 18, y3 + 26, panel.SONUK, panel.YAZI_KUCUK)
        )
        simdi = int(panel.app.GetGlobalTimeStamp())
        for anahtar, ts in (("bas", simdi), ("bit", simdi + 518400)):
            tarih = panel._Tarih(ts)
            s[anahtar].SetText("%02d.%02d" % (tarih[2], tarih[1]))
        s["saat"].SetText("20:00")
        s["sure"].SetText("120")
        self.Doldur()

    def Doldur(self):
        kod, kart, oran, ekstra = panel.TAKVIM_ETKINLIKLERI[self.sira]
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
            s["bonusad"].SetText(panel.BONUS_ADLARI[self.bonus - 1])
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
        return ((self.sira, self.gun, self.bonus, int(panel.app.GetGlobalTimeStamp()) // 60)
                + tuple(s[k].GetText() for k in ("p1", "p2", "bas", "bit", "saat", "sure")))

    def Onizle(self):
        kod, kart, oran, ekstra = panel.TAKVIM_ETKINLIKLERI[self.sira]
        s = self.s

        def hata(anahtar):
            return (False, panel.MESAJLAR[anahtar], None)

        deger = 0
        if oran is not None:
            etiket, birim, enaz, encok, ondalik = oran
            metin = s["p1"].GetText().strip()
            deger = panel._OndalikSayi(metin) if ondalik else panel._LeylaSayi(metin)
            if deger is None:
                return hata("hata_sayi")
            if not (enaz < deger <= encok if ondalik else enaz <= deger <= encok):
                return hata("hata_oran")
        ikinci = 0
        if ekstra == "esya":
            ikinci = panel._LeylaSayi(s["p2"].GetText()) or 0
            if ikinci < 1:
                return hata("hata_esya")
        elif ekstra == "bonus":
            ikinci = self.bonus
        elif ekstra == "maxsv":
            ikinci = panel._LeylaSayi(s["p2"].GetText()) or 0
            if ikinci < 1 or ikinci > 105 or ikinci < deger:
                return hata("hata_seviye")
        bas, bit = panel._TarihCoz(s["bas"].GetText()), panel._TarihCoz(s["bit"].GetText())
        if bas is None or bit is None:
            return hata("hata_tarih")
        simdi = int(panel.app.GetGlobalTimeStamp())
        bugun = panel._Tarih(simdi)
        basYil = bugun[0] + (1 if (bas[1], bas[0]) < (bugun[1], bugun[2]) else 0)
        bitYil = basYil + (1 if (bit[1], bit[0]) < (bas[1], bas[0]) else 0)
        ilkGun = panel._GunSayisi(basYil, bas[1], bas[0])
        sonGun = panel._GunSayisi(bitYil, bit[1], bit[0])
        if (panel._Tarih(ilkGun * 86400)[:3] != (basYil, bas[1], bas[0])
                or panel._Tarih(sonGun * 86400)[:3] != (bitYil, bit[1], bit[0])):
            return hata("hata_tarih")
        if sonGun - ilkGun > 62:
            return hata("hata_takvim_aralik")
        saatler = panel._SaatListe(s["saat"].GetText())
        if saatler is None:
            return hata("hata_saat_liste")
        sure = panel._LeylaSayi(s["sure"].GetText()) or 0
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
        ilk, son = panel._Tarih(olaylar[0]), panel._Tarih(olaylar[-1])
        adet = ("%d gün" if len(saatler) == 1 else "%d etkinlik") % len(olaylar)
        metin = "%s%s  ·  ilk %s %02d.%02d %02d:%02d  ·  son %s %02d.%02d" % (
            adet, " (%d geçmiş)" % gecmis if gecmis else "", self.HAFTA[ilk[3]], ilk[2], ilk[1], ilk[4], ilk[5],
            self.HAFTA[son[3]], son[2], son[1])
        komut = "TKEKLE %s %s %d %d %d %d %s %d" % (
            kod, "%g" % deger if oran is not None else "0", ikinci, panel._TarihKodu(basYil, bas[1], bas[0]),
            panel._TarihKodu(bitYil, bit[1], bit[0]), self.gun, ",".join("%d" % d for d in saatler), sure)
        return (True, metin, komut)

    def OnizlemeYaz(self):
        self.oniz = self.Onizle()
        self.s["oniz"].SetText(self.oniz[1])
        self.s["oniz"].SetPackedFontColor(panel.YESIL if self.oniz[0] else panel.TURUNCU)

    def ListeDoldur(self):
        t0 = panel.app.GetTime()
        self.sonDoldur = t0
        gecen = int(t0 - panel._takvim_saat) // 60 if panel._takvim_saat else 0
        toplam = len(panel._takvim)
        sayfalar = max((toplam + self.SATIR - 1) // self.SATIR, 1)
        if self.yeniPlan:
            onek = "%d:" % self.yeniPlan
            for j, kayit in enumerate(panel._takvim):
                if str(kayit[0]).startswith(onek):
                    self.sayfa = j // self.SATIR
                    self.yeniPlan = 0
                    break
        self.sayfa = max(0, min(self.sayfa, sayfalar - 1))
        if panel._takvim_saat:
            aktif = len([k for k in panel._takvim if k[11] or k[9] + k[10] < k[8]])
            self.s["liste"].SetText("Planlar: %d aktif, %d biten" % (aktif, toplam - aktif))
        else:
            self.s["liste"].SetText("Planlar: ...")
        self.s["sayfa"].SetText("%d/%d" % (self.sayfa + 1, sayfalar))
        sonraki = min([k[14] for k in panel._takvim if k[14] > 0] or [0])
        for i, satir in enumerate(self.satirlar):
            j = self.sayfa * self.SATIR + i
            if j >= toplam:
                satir[0].SetText("")
                satir[1].SetText("")
                satir[2].Hide()
                satir[3].Hide()
                continue
            self.__SatirYaz(satir, panel._takvim[j], gecen)
        if panel._takvim_saat and self.otoListe != panel._takvim_saat:
            self.otoListe = panel._takvim_saat
            self.otoYenile = panel._takvim_saat + sonraki + 25 if 0 < sonraki < 21600 else 0.0

    def __SatirYaz(self, satir, kayit, gecen):
        ust, alt, gunler, iptal = satir
        k, kod, tp, vl, pc, sa, su, tr, top, yp, ka, ac, gc, kd, ss, gm = kayit
        ozet = panel._TakvimOzet(kod, tp, vl, pc)
        ust.SetText(
            "%s%s  %s  %02d:%02d  %s" % (
                panel._TkAdi(kod),
                " " + ozet if ozet else "",
                panel._TkEtiket(sa),
                sa // 60,
                sa % 60,
                panel._TkSure(su),
            ),
        )
        bitti = not ac and yp + ka >= top
        if ac and gc:
            durum, renk = "AÇILMADI!", panel.TURUNCU
        elif ac:
            durum, renk = "ŞU AN AÇIK · %d dk" % max(kd - gecen, 0), panel.YESIL
        elif bitti and ka:
            durum, renk = "Bitti, %d AÇILMADI" % ka, panel.TURUNCU
        elif bitti:
            durum, renk = "Bitti, %d/%d yapıldı" % (yp, top), panel.GRI
        elif ka:
            durum, renk = "%d AÇILMADI" % ka, panel.TURUNCU
        elif yp:
            durum, renk = "%d/%d yapıldı" % (yp, top), panel.BEJ
        else:
            durum, renk = "bekliyor", panel.BEJ
        plan = isinstance(k, str)
        nerede = "%d gün" % top if plan else "panelden"
        metin = "%s · %s · %s" % (panel._TkTarih(tr), nerede, durum)
        if len(metin) > 45:
            metin = "%s · %s · %s" % (panel._TkTarih(tr, True), nerede, durum)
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
        self.sira = (self.sira + yon) % len(panel.TAKVIM_ETKINLIKLERI)
        self.s["p1"].SetText("")
        self.s["p2"].SetText("")
        self.Doldur()

    def GunKaydir(self, yon):
        self.gun = (self.gun + yon) % len(self.GUNLER)
        self.s["gunad"].SetText(self.GUNLER[self.gun])
        self.OnizlemeYaz()

    def BonusKaydir(self, yon):
        self.bonus = (self.bonus - 1 + yon) % len(panel.BONUS_ADLARI) + 1
        self.s["bonusad"].SetText(panel.BONUS_ADLARI[self.bonus - 1])
        self.OnizlemeYaz()

    def Sayfa(self, yon):
        self.sayfa = max(self.sayfa + yon, 0)
        self.ListeDoldur()

    def Planla(self):
        self.OnizlemeYaz()
        gecerli, metin, komut = self.oniz
        if not gecerli:
            self.MesajYaz(metin, panel.TURUNCU)
            return
        durum = panel._TkGonder(komut, self)
        if durum:
            self.sonSaatAdet = self.onizSaatAdet
        panel._TkSonucYaz(self, durum)

    def _Plan(self, i):
        j = self.sayfa * self.SATIR + i
        return panel._takvim[j] if j < len(panel._takvim) else None

    def Gunler(self, i):
        kayit = self._Plan(i)
        if kayit is None or not isinstance(kayit[0], str):
            return
        pencere = panel._Pencere("takvimgun")
        pencere.SlotAyarla(kayit)
        panel._YaninaKoy(pencere, self)
        pencere.Open()
        pencere.Yenile()

    def Iptal(self, i):
        kayit = self._Plan(i)
        if kayit is None:
            return
        k, kod, sa, top, yp, ka, ac = kayit[0], kayit[1], kayit[5], kayit[8], kayit[9], kayit[10], kayit[11]
        self.iptalAnahtar = k
        if self.soru is None:
            self.soru = panel._Soru2_105()
            self.soru.SetAcceptEvent(panel.ui.__mem_func__(self.IptalEvet))
            self.soru.SetCancelEvent(panel.ui.__mem_func__(self.IptalHayir))
        ad = panel._TkAdi(kod)
        baslik = "%s %s %02d:%02d iptal edilsin mi?" % (ad, panel._TkEtiket(sa), sa // 60, sa % 60)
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
        panel._TkSonucYaz(self, panel._TkGonder(komut, self))

    def IptalHayir(self):
        self.iptalAnahtar = 0
        if self.soru is not None:
            self.soru.Close()

    def Yenile(self):
        panel._TkSonucYaz(self, panel._TkGonder("TKLISTE", self))

    def YenileIste(self):
        self.yenile = panel.app.GetTime() + 1.5

    def MesajYaz(self, varek, renk=panel.SARI):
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
        gun = panel._pencereler.get("takvimgun")
        if gun is not None and gun.IsShow():
            gun.Close()
        self.Hide()

    def Temizle(self):
        self.Close()
        self.soru = None
        self.s = {}
        self.satirlar = []
        self.parcalar = []

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnUpdate(self):
        panel.ZamanAsimi()
        panel._TkKuyruk()
        t = panel.app.GetTime()
        if t - self.onizZaman >= 0.25 and self.s:
            self.onizZaman = t
            anahtar = self.__Anahtar()
            if anahtar != self.onizAnahtar:
                self.onizAnahtar = anahtar
                self.OnizlemeYaz()
        if self.yenile and t >= self.yenile:
            self.yenile = 0.0
            panel._TkGonder("TKLISTE", self, True)
        elif self.otoYenile and t >= self.otoYenile:
            self.otoYenile = 0.0
            panel._TkGonder("TKLISTE", self, True)
        if panel._takvim_saat and t - self.sonDoldur >= 30.0:
            self.ListeDoldur()


panel._SINIFLAR["takvim"] = TakvimPenceresi


class TakvimGunPenceresi(panel._Pano105):
    __module__ = "uietkinlikpaneli"

    GENISLIK = 440
    SATIR = 10
    HAFTA7 = ("Paz", "Pzt", "Sal", "Çar", "Per", "Cum", "Cmt")

    def __init__(self):
        panel._Pano105.__init__(self)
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
        self.SetCloseEvent(panel.ui.__mem_func__(self.Close))
        p = self.parcalar
        p.append(panel._Ince(self, 10, y0, self.GENISLIK - 20, h))
        self.baslik = panel._Yazi(self, "", 22, y0 + 9, panel.BASLIK_RENK)
        p.append(panel._Dugme(self, "<", 300, y0 + 6, "small",
                 panel.ui.__mem_func__(self.Sayfa), (-1,)))
        self.sayfaYazi = panel._Yazi(
            self, "", 366, y0 + 9, panel.GRI, panel.YAZI, True)
        p.append(panel._Dugme(self, ">", 386, y0 + 6, "small",
                 panel.ui.__mem_func__(self.Sayfa), (1,)))
        for i in range(self.SATIR):
            yazi = panel._Yazi(self, "", 22, y0 + 38 + 26 * i, panel.BEJ)
            dugme = panel._Dugme(self, "Sil", self.GENISLIK - 86, y0 + 34 + 26 * i, "middle",
                                 panel.ui.__mem_func__(self.Sil), (i,))
            dugme.Hide()
            self.satirlar.append((yazi, dugme))
        self.mesajYazi = panel._Yazi(self, "", 18, yb + 3, panel.SARI, panel.YAZI_ORTA)
        p.append(panel._Dugme(self, "Yenile", self.GENISLIK - 106, yb, "large", panel.ui.__mem_func__(self.Yenile)))
        p.append(
            panel._Yazi(
                self,
                "Sil: bekleyen günü kaldırır. Bitir: açık olanı kapatır.",
                18,
                yb + 28,
                panel.SONUK,
                panel.YAZI_KUCUK))

    def SlotAyarla(self, t):
        self.slot = t
        self.sayfa = 0
        self.ilkSayfa = True
        self.onay = None
        k, kod, tp, vl, pc, sa, su, tr, top, yp, ka, ac, gc, kd, ss, gm = t
        ad = panel._TkAdi(kod)
        gy = panel._TkGunYazi(gm, top)
        baslik = "%s · %s %02d:%02d%s" % (ad, panel._TkEtiket(sa), sa //
                                          60, sa % 60, " · " + gy if gy else "")
        if len(baslik) > 42:
            baslik = "%s · %s %02d:%02d" % (ad, panel._TkEtiket(sa), sa // 60, sa % 60)
        self.baslik.SetText(baslik)
        self.MesajYaz("...")
        self.Doldur()

    def _Liste(self):
        if self.slot is not None and panel._takvim_gun_plan == self.slot[0]:
            return panel._takvim_gun
        return []

    def __Onayli(self, no):
        # An armed button waits three seconds for its confirming click.
        return self.onay == no and panel.app.GetTime() - self.onayZaman <= 3.0

    def Doldur(self):
        self.sonDoldur = panel.app.GetTime()
        gecen = (int(self.sonDoldur - panel._takvim_gun_saat) // 60
                 if panel._takvim_gun_saat else 0)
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
        # State code -> (text, colour, row button); any other code is "not opened by the server".
        durumlar = {
            0: ("bekliyor", panel.GRI, "Sil"),
            1: ("AÇIK, %d dk kaldı", panel.YESIL, "Bitir"),
            5: ("açılıyor...", panel.SARI, "Bitir"),
            6: ("AÇILMADI, kayıt yok", panel.TURUNCU, "Bitir"),
            2: ("yapıldı %s-%s", panel.YESIL, None),
            3: ("açıldı %s, kapanmadı", panel.SARI, None),
        }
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
            kalip, renk, etiket = durumlar.get(du, ("AÇILMADI (sunucu açmadı)", panel.TURUNCU, None))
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
            self.onayZaman = panel.app.GetTime()
            self.satirlar[i][1].SetText("Emin?")
            return
        self.onay = None
        panel._TkSonucYaz(self, panel._TkGonder("TKSIL %d" % no, self))
        self.Doldur()

    def Yenile(self):
        if self.slot is None:
            return
        durum = panel._TkGonder("TKGUN %s" % (self.slot[0],), self)
        if durum == "gitti" and self.sonMesaj != "...":
            self.MesajYaz(panel.MESAJLAR["gonderildi"])
        elif durum == "sirada":
            self.MesajYaz(panel.MESAJLAR["takvim_sirada"])

    def YenileIste(self):
        self.yenile = panel.app.GetTime() + 1.5

    def MesajYaz(self, varek, renk=panel.SARI):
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

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnUpdate(self):
        panel.ZamanAsimi()
        panel._TkKuyruk()
        t = panel.app.GetTime()
        if self.slot is not None and self.yenile and t >= self.yenile:
            self.yenile = 0.0
            panel._TkGonder("TKGUN %s" % (self.slot[0],), self, True)
        elif self.slot is not None and self.otoYenile and t >= self.otoYenile:
            self.otoYenile = 0.0
            panel._TkGonder("TKGUN %s" % (self.slot[0],), self, True)
        if self.onay is not None and t - self.onayZaman > 3.0:
            self.onay = None
            self.Doldur()
        if panel._takvim_gun_saat and t - self.sonDoldur >= 30.0:
            self.Doldur()


panel._SINIFLAR["takvimgun"] = TakvimGunPenceresi
