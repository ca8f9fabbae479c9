"""Leyla's board of the event panel: LeylaPenceresi.

A fragment of uietkinlikpaneli: uietkinlikpaneli imports it where these names stood and re-exports every one, so
scripts import them through uietkinlikpaneli; its classes keep uietkinlikpaneli as their module. Its code reaches the
engine modules and every name of uietkinlikpaneli through the alias panel, so that a test that replaces one there is
seen here too.
"""
import uietkinlikpaneli as panel


LEYLA_HATA = {
    "fiyat": "Fiyat 1 ile 16.000.000 arası olmalı.",
    "eksik": "Sunucuya eksik gitti, tekrar kaydet.",
    "dogrulama": "Sunucu dosyayı doğrulayamadı, YAZILMADI.",
    "yol": "Sunucu dosya yolunu bulamadı, YAZILMADI.",
    "yazma": "Sunucu dosyayı yazamadı, eski dosya duruyor.",
}


class LeylaPenceresi(panel._Pano105):
    __module__ = "uietkinlikpaneli"

    GENISLIK = 480
    SATIR_Y = 30

    def __init__(self):
        panel._Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.parcalar = []
        self.satirlar = []
        self.sonMesaj = ""
        self.bolum = 0
        self.sayfa = 0
        self.tahta = [["", ""] for _ in range(panel.LEYLA_TAHTA)]
        self.turlar = {t: [["", "", ""] for _ in range(panel.LEYLA_TUR_SATIR)] for t in range(1, panel.LEYLA_TUR + 1)}
        self.geldi = False
        self.kuyruk = []
        self.kuyrukSaat = 0.0
        self.yukleSaat = 0.0
        self.soru = None
        self.bekleyenKomutlar = []
        kapat = panel.ui.__mem_func__(self.Close)
        p = self.parcalar
        y = 38
        blok = 36 + panel.LEYLA_SATIR * self.SATIR_Y + 6
        self.SetSize(self.GENISLIK, y + 58 + 6 + 66 + 6 + blok + 62)
        self.SetCenterPosition()
        self.SetTitleName("Leyla Köyü")
        self.SetCloseEvent(panel.ui.__mem_func__(self.Close))

        def yazi(varek, x, yy, renk=None, yazitipi=panel.YAZI, orta=False):
            return panel._Yazi(self, varek, x, yy, renk, yazitipi, orta)

        def kutu(x, yy, genislik, azami):
            cerceve, kutuYazi = panel._Kutu(self, x, yy, genislik, azami, "", kapat)
            return cerceve, kutuYazi

        def dugme(varek, x, yy, boy, olay, arg=()):
            p.append(panel._Dugme(self, varek, x, yy, boy, panel.ui.__mem_func__(olay), arg))

        p.append(panel._Ince(self, 10, y, 460, 58))
        p.append(yazi("Durum", 24, y + 10, panel.BEJ))
        self.durumYazi = yazi("...", 84, y + 10, panel.GRI)
        p.append(yazi("Aç / kapat ve tarih-saat: Etkinlik Yönetimi (Motor) ya da Etkinlik Takvimi.", 24, y + 34,
                      panel.SONUK, panel.YAZI_KUCUK))
        y += 64
        p.append(panel._Ince(self, 10, y, 460, 66))
        p.append(yazi("Güçlendirme fiyatı (zave)", 24, y + 8, panel.BASLIK_RENK))
        p.append(yazi("Can / Savunma / Zehir", 24, y + 37, panel.BEJ))
        cerceve, self.stdYazi = kutu(172, y + 34, 86, 8)
        p.append(cerceve)
        p.append(yazi("Hız", 268, y + 37, panel.BEJ))
        cerceve, self.hizYazi = kutu(298, y + 34, 86, 8)
        p.append(cerceve)
        dugme("Kaydet", 396, y + 34, "middle", self.FiyatKaydet)
        y += 72
        p.append(panel._Ince(self, 10, y, 460, blok))
        dugme("<", 20, y + 8, "small", self.BolumDegistir, (-1,))
        self.bolumYazi = yazi("", 116, y + 11, panel.BASLIK_RENK, panel.YAZI, True)
        dugme(">", 168, y + 8, "small", self.BolumDegistir, (1,))
        self.notYazi = yazi("", 222, y + 11, panel.SONUK, panel.YAZI_KUCUK)
        dugme("<", 330, y + 8, "small", self.SayfaDegistir, (-1,))
        self.sayfaYazi = yazi("", 396, y + 11, panel.BEJ, panel.YAZI, True)
        dugme(">", 418, y + 8, "small", self.SayfaDegistir, (1,))
        for i in range(panel.LEYLA_SATIR):
            yy = y + 36 + i * self.SATIR_Y
            satir = {
                "no": yazi("", 20, yy + 3, panel.BEJ),
                "kademe": yazi("", 46, yy + 4, panel.SONUK, panel.YAZI_KUCUK),
            }
            satir["sanskutu"], satir["sans"] = kutu(46, yy, 44, 4)
            satir["sansad"] = yazi("şans", 92, yy + 4, panel.SONUK, panel.YAZI_KUCUK)
            satir["vnumkutu"], satir["vnum"] = kutu(122, yy, 64, 6)
            satir["x"] = yazi("x", 190, yy + 3, panel.BEJ)
            satir["adetkutu"], satir["adet"] = kutu(202, yy, 38, 3)
            ikon = panel.ui.ExpandedImageBox()
            ikon.SetParent(self)
            ikon.AddFlag("not_pick")
            ikon.SetPosition(246, yy - 3)
            ikon.Hide()
            satir["ikon"] = ikon
            satir["ad"] = yazi("", 266, yy + 3, panel.BEJ, panel.YAZI_ORTA)
            satir["sonVnum"] = None
            self.satirlar.append(satir)
        y += blok + 6
        self.mesajYazi = yazi("", 18, y + 2, panel.SARI, panel.YAZI_ORTA)
        dugme("Yenile", 18, y + 26, "middle", self.Yukle)
        dugme("Ödülleri kaydet", 282, y + 24, "xlarge", self.OdulKaydetSor)
        self.__SayfaDoldur()

    # Loading ------------------------------------------------------------------------------------

    def Yukle(self):
        del self.kuyruk[:]
        self.yukleSaat = panel.app.GetTime()
        panel.net.SendChatPacket("/leyla panel")
        self.MesajYaz(panel.MESAJLAR["gonderildi"])

    def SunucudanGeldi(self):
        self.yukleSaat = 0.0
        if panel._leyla is not None:
            std, hiz, acik, kalan = panel._leyla
            self.stdYazi.SetText("%d" % std)
            self.hizYazi.SetText("%d" % hiz)
            if acik:
                self.durumYazi.SetText("AÇIK" + ("  (kalan %s)" % panel._SureYazi(kalan) if kalan > 0 else ""))
                self.durumYazi.SetPackedFontColor(panel.YESIL)
            else:
                self.durumYazi.SetText("KAPALI")
                self.durumYazi.SetPackedFontColor(panel.TURUNCU)
        if panel._leyla_tahta and len(panel._leyla_tahta) == panel.LEYLA_TAHTA:
            self.tahta = [["%d" % a if a else "", "%d" % b if b else ""] for a, b in panel._leyla_tahta]
        for t in range(1, panel.LEYLA_TUR + 1):
            satirlar = panel._leyla_tur.get(t, [])
            self.turlar[t] = [["%d" % v for v in satirlar[j]] if j < len(satirlar) else ["", "", ""]
                              for j in range(panel.LEYLA_TUR_SATIR)]
        self.geldi = True
        self.__SayfaDoldur()
        self.MesajYaz(panel.MESAJLAR["guncellendi"])

    # Answers to saving --------------------------------------------------------------------------

    def Tamam(self, ne, a):
        if ne == "fiyat":
            if panel._leyla is not None and len(a) >= 2:
                std, hiz = panel._LeylaSayi(a[0]), panel._LeylaSayi(a[1])
                panel._leyla = (std or panel._leyla[0], hiz or panel._leyla[1], panel._leyla[2], panel._leyla[3])
            self.MesajYaz("Fiyat kaydedildi: Leyla'nın konuşması ve ödemesi yeni fiyatı kullanır.")
        elif ne == "kaydet":
            del self.kuyruk[:]
            self.MesajYaz("Ödüller kaydedildi (sürüm %s). Bütün kanallar yeniden yükledi." % (a[0] if a else "?"))
        elif ne in ("tahta", "tur") and self.kuyruk:
            self.MesajYaz("Kaydediliyor... (%d kaldı)" % len(self.kuyruk))

    def Hata(self, ne, sira):
        del self.kuyruk[:]
        k = panel._LeylaSayi(sira) or 0
        if ne == "tahta":
            metin = "Tahta %d: eşya / adet hatalı. Hiçbir şey kaydedilmedi." % k
        elif ne == "tur":
            metin = "Tur %d satır %d: eşya / adet / şans hatalı. Hiçbir şey kaydedilmedi." % (k // 100, k % 100)
        else:
            metin = panel.LEYLA_HATA.get(ne, "Hata: " + str(ne))
        self.MesajYaz(metin, panel.TURUNCU)

    def FiyatKaydet(self):
        std, hiz = panel._LeylaSayi(self.stdYazi.GetText()), panel._LeylaSayi(self.hizYazi.GetText())
        if std is None or hiz is None:
            self.MesajYaz(panel.MESAJLAR["hata_sayi"], panel.TURUNCU)
            return
        if not (1 <= std <= panel.LEYLA_FIYAT_MAX and 1 <= hiz <= panel.LEYLA_FIYAT_MAX):
            self.MesajYaz(panel.LEYLA_HATA["fiyat"], panel.TURUNCU)
            return
        panel.net.SendChatPacket("/leyla fiyat %d %d" % (std, hiz))
        self.MesajYaz(panel.MESAJLAR["gonderildi"])

    # The reward editor ----------------------------------------------------------------------------

    def __Girdiler(self):
        return self.tahta if self.bolum == 0 else self.turlar[self.bolum]

    def __SayfaSayisi(self):
        return (len(self.__Girdiler()) + panel.LEYLA_SATIR - 1) // panel.LEYLA_SATIR

    def __SayfaOku(self):
        girdiler = self.__Girdiler()
        anahtarlar = ("vnum", "adet") if self.bolum == 0 else ("vnum", "adet", "sans")
        for r, satir in enumerate(self.satirlar):
            i = self.sayfa * panel.LEYLA_SATIR + r
            if i < len(girdiler):
                girdiler[i] = [satir[k].GetText().strip() for k in anahtarlar]

    def __SayfaDoldur(self):
        tahtada = self.bolum == 0
        if tahtada:
            self.bolumYazi.SetText("Tahta (%d)" % panel.LEYLA_TAHTA)
            self.notYazi.SetText("bir kutu = bir ödül")
        else:
            self.bolumYazi.SetText("Tur %d" % self.bolum)
            self.notYazi.SetText("biri rastgele çıkar")
        self.sayfaYazi.SetText("%d/%d" % (self.sayfa + 1, self.__SayfaSayisi()))
        girdiler = self.__Girdiler()
        for r, satir in enumerate(self.satirlar):
            i = self.sayfa * panel.LEYLA_SATIR + r
            kullanilir = i < len(girdiler)
            for anahtar in ("no", "vnumkutu", "vnum", "x", "adetkutu", "adet", "ad"):
                panel._Goster(satir[anahtar], kullanilir)
            for anahtar in ("sanskutu", "sans", "sansad"):
                panel._Goster(satir[anahtar], kullanilir and not tahtada)
            if tahtada and kullanilir:
                satir["kademe"].SetText(panel._LeylaKademe(i))
            panel._Goster(satir["kademe"], tahtada and kullanilir)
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
        numara = panel._LeylaSayi(v)
        if not numara or numara <= 0:
            s["ad"].SetText("")
            s["ikon"].Hide()
            return
        esya = panel._LeylaEsya(numara)
        if esya is None:
            s["ad"].SetText("(böyle eşya yok)")
            s["ad"].SetPackedFontColor(panel.TURUNCU)
            s["ikon"].Hide()
            return
        s["ad"].SetText(esya[0][:26])
        s["ad"].SetPackedFontColor(panel.BEJ)
        try:
            s["ikon"].LoadImage(esya[1])
            s["ikon"].SetScale(0.5, 0.5)
            s["ikon"].Show()
        except Exception as hata:
            panel.dbg.TraceError("uietkinlikpaneli.LeylaPenceresi: icon of %d: %s" % (numara, hata))
            s["ikon"].Hide()

    def BolumDegistir(self, yon):
        self.__SayfaOku()
        self.bolum = (self.bolum + yon) % (panel.LEYLA_TUR + 1)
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
        esya = panel._LeylaEsya(v) if v is not None and v > 0 else None
        return esya is not None and n is not None and 1 <= n <= 200 and (n == 1 or esya[2])

    def __Kontrol(self):
        ogeler = []
        for i, (vnum, adet) in enumerate(self.tahta):
            v, n = panel._LeylaSayi(vnum), panel._LeylaSayi(adet)
            if not self.__Odul(v, n):
                return ("Tahta %d: eşya no / adet hatalı (adet 1-200, yığılmayan eşya 1)." % (i + 1), None)
            ogeler.append("%d,%d" % (v, n))
        komutlar = ["/leyla tahta 0 " + " ".join(ogeler)]
        for t in range(1, panel.LEYLA_TUR + 1):
            ogeler = []
            for r, metinler in enumerate(self.turlar[t]):
                if not any(metinler):
                    continue
                v, n, w = [panel._LeylaSayi(m) for m in metinler]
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
            self.MesajYaz("Önce sunucudan yükle (Yenile), sonra değiştir.", panel.TURUNCU)
            return
        hata, komutlar = self.__Kontrol()
        if hata:
            self.MesajYaz(hata, panel.TURUNCU)
            return
        self.bekleyenKomutlar = komutlar
        if self.soru is None:
            self.soru = panel._Soru105()
            self.soru.SetAcceptEvent(panel.ui.__mem_func__(self.OdulKaydetOnay))
            self.soru.SetCancelEvent(panel.ui.__mem_func__(self.OdulKaydetVazgec))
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

    def MesajYaz(self, varek, renk=panel.SARI):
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

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnUpdate(self):
        panel.ZamanAsimi()
        simdi = panel.app.GetTime()
        if self.kuyruk and simdi >= self.kuyrukSaat:
            panel.net.SendChatPacket(self.kuyruk.pop(0))
            # Queued chat commands leave at most one per 0.3 seconds; the load answer is awaited 5 seconds.
            self.kuyrukSaat = simdi + 0.3
        if self.yukleSaat and simdi - self.yukleSaat > 5.0:
            self.yukleSaat = 0.0
            self.MesajYaz(panel.MESAJLAR["cevapsiz"], panel.TURUNCU)
        for satir in self.satirlar:
            if satir["vnum"].IsShow():
                self.__AdGuncelle(satir)


panel._SINIFLAR["leyla"] = LeylaPenceresi
