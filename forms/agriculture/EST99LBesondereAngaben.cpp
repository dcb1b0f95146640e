/*
 * Maps the livestock record and the special details of Anlage L onto dimension records. Each
 * ExchangeData call hands every field, with its stored name and an index, to a Members helper over
 * the exchange and returns the helper's Result. Each kind of value has its own index range, so
 * amount 0 and integer 0 are different slots. The details record reaches the livestock record only
 * through the pointer member bound to sub-record 0.
 */
#include "forms/agriculture/EST99LBesondereAngaben.h"

// Makes a new dimension record in db and passes 0 as the second base argument; the record
// constructor below wraps an existing record and passes 1 instead.
EST99LViehbestand::EST99LViehbestand(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99LViehbestand::EST99LViehbestand(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

// Destroy runs in the derived destructor body, before the ContractMap base is torn down.
EST99LViehbestand::~EST99LViehbestand() { Destroy(); }

// Integer indices 0, 1, 18 to 23 and 25 and text indices 0, 1, 4 and 5 are free.
int EST99LViehbestand::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // The three amounts take Betrag slots 0 to 2, a range apart from the integer one that begins
    // at 2 below.
    m.Betrag("m_VEDamtiereUeber1JBestand", 0, m_VEDamtiereUeber1JBestand);
    m.Betrag("m_VEZugekauft1Erzeugung", 1, m_VEZugekauft1Erzeugung);
    m.Betrag("m_VEZugekauft2Erzeugung", 2, m_VEZugekauft2Erzeugung);
    m.Int("m_AnzahlMastgaenseErzeugung", 2, m_AnzahlMastgaenseErzeugung);
    m.Int("m_AnzahlMastputenErzeugung", 3, m_AnzahlMastputenErzeugung);
    m.Int("m_AnzahlMastentenErzeugung", 4, m_AnzahlMastentenErzeugung);
    m.Int("m_AnzahlHuehnerUeber6DGErzeugung", 5, m_AnzahlHuehnerUeber6DGErzeugung);
    m.Int("m_AnzahlHuehnerBis6DGErzeugung", 6, m_AnzahlHuehnerBis6DGErzeugung);
    m.Int("m_AnzahlKaninchenErzeugung", 7, m_AnzahlKaninchenErzeugung);
    // The bought-in counts run second before first, 8 then 9, as the texts do on 2 and 3, while
    // the matching amounts above run first before second on Betrag 1 and 2.
    m.Int("m_AnzahlZugekauft2Erzeugung", 8, m_AnzahlZugekauft2Erzeugung);
    m.Int("m_AnzahlZugekauft1Erzeugung", 9, m_AnzahlZugekauft1Erzeugung);
    m.Int("m_AnzahlJungschweineErzeugung", 10, m_AnzahlJungschweineErzeugung);
    m.Int("m_AnzahlMastSchweineErzeugung", 11, m_AnzahlMastSchweineErzeugung);
    m.Int("m_AnzahlLaeuferBis60KgErzeugung", 12, m_AnzahlLaeuferBis60KgErzeugung);
    m.Int("m_AnzahlLaeuferBis46KgErzeugung", 13, m_AnzahlLaeuferBis46KgErzeugung);
    m.Int("m_AnzahlFerkelBis30KgErzeugung", 14, m_AnzahlFerkelBis30KgErzeugung);
    m.Int("m_AnzahlFerkelBis20KgErzeugung", 15, m_AnzahlFerkelBis20KgErzeugung);
    m.Int("m_AnzahlFerkelBis12KgErzeugung", 16, m_AnzahlFerkelBis12KgErzeugung);
    m.Int("m_AnzahlRindviehErzeugung", 17, m_AnzahlRindviehErzeugung);
    // Stock counts start with fallow deer on 24 and then run 26 to 41 with no further gap, ending
    // with cattle in total.
    m.Int("m_AnzahlDamtiereUeber1JBestand", 24, m_AnzahlDamtiereUeber1JBestand);
    m.Int("m_AnzahlZuchtentenBestand", 26, m_AnzahlZuchtentenBestand);
    m.Int("m_AnzahlJunghennenBestand", 27, m_AnzahlJunghennenBestand);
    m.Int("m_AnzahlLegehennenBestand", 28, m_AnzahlLegehennenBestand);
    m.Int("m_AnzahlKaninchenBestand", 29, m_AnzahlKaninchenBestand);
    m.Int("m_AnzahlSchweineBestand", 30, m_AnzahlSchweineBestand);
    m.Int("m_AnzahlSchafeUeber1JBestand", 31, m_AnzahlSchafeUeber1JBestand);
    m.Int("m_AnzahlSchafeUnter1JBestand", 32, m_AnzahlSchafeUnter1JBestand);
    m.Int("m_AnzahlPferdeUeber3JBestand", 33, m_AnzahlPferdeUeber3JBestand);
    m.Int("m_AnzahlPferdeUnter3JBestand", 34, m_AnzahlPferdeUnter3JBestand);
    m.Int("m_AnzahlZiegenBestand", 35, m_AnzahlZiegenBestand);
    m.Int("m_AnzahlKueheBestand", 36, m_AnzahlKueheBestand);
    m.Int("m_AnzahlFarsenBestand", 37, m_AnzahlFarsenBestand);
    m.Int("m_AnzahlMastrinderBestand", 38, m_AnzahlMastrinderBestand);
    m.Int("m_AnzahlZuchtbullenBestand", 39, m_AnzahlZuchtbullenBestand);
    m.Int("m_AnzahlRinderJungviehBestand", 40, m_AnzahlRinderJungviehBestand);
    m.Int("m_AnzahlRindviehBestand", 41, m_AnzahlRindviehBestand);
    // The two egg shares go through Prozent into double fields, on a range of their own with slots
    // 0 and 1.
    m.Prozent("m_EierEinzelhandel", 0, m_EierEinzelhandel);
    m.Prozent("m_EierGrosshandel", 1, m_EierGrosshandel);
    m.Text("m_ZugekauftAls2Erzeugung", 2, m_ZugekauftAls2Erzeugung);
    m.Text("m_ZugekauftAls1Erzeugung", 3, m_ZugekauftAls1Erzeugung);
    // The animal kind text sits on slot 6, apart from the two bought-in texts.
    m.Text("m_Tierart", 6, m_Tierart);
    return m.Result();
}

EST99LBesondereAngaben::EST99LBesondereAngaben(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99LBesondereAngaben::EST99LBesondereAngaben(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99LBesondereAngaben::~EST99LBesondereAngaben() { Destroy(); }

int EST99LBesondereAngaben::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // The two forest-damage flags and the two flat-rate flags take unsigned short slots 0 to 3,
    // the lower rate of each pair first.
    m.UShort("m_ForstschaedenAusgleichsgesetz65vH", 0, m_ForstschaedenAusgleichsgesetz65vH);
    m.UShort("m_ForstschaedenAusgleichsgesetz90vH", 1, m_ForstschaedenAusgleichsgesetz90vH);
    m.UShort("m_PauschaleAbgeltung40vH", 2, m_PauschaleAbgeltung40vH);
    m.UShort("m_PauschaleAbgeltung65vH", 3, m_PauschaleAbgeltung65vH);
    // The type string passed here is the same text as EST99LViehbestand::kClassName.
    m.Pointer("m_pobjEST99LViehbestand", 0, m_pobjEST99LViehbestand, "EST99LViehbestand");
    return m.Result();
}
