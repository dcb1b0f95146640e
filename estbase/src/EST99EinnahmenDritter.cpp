/*
 * Maps one record of a supported person's own income onto stored fields and answers whether any
 * income was entered. Both constructors call Init, which runs the base Init and then zeroes the
 * five calculated fields that ExchangeData never exchanges. A reload therefore keeps no values
 * from an earlier calculation. ExchangeData binds twelve amounts and one text to their stored
 * indices, and HasEinkuenfte reads eight of those amounts.
 */
#include "estbase/src/EST99EinnahmenDritter.h"

EST99EinnahmenDritter::EST99EinnahmenDritter(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99EinnahmenDritter::EST99EinnahmenDritter(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99EinnahmenDritter::~EST99EinnahmenDritter() { Destroy(); }

void EST99EinnahmenDritter::Init() {
    ContractMap::Init();
    m_Versorgungsfreibetrag = 0.0;
    m_WKO2 = 0.0;
    m_WKOEinkBez2 = 0.0;
    m_UnkostenPauschale = 0.0;
    m_UnkostenPauschale2 = 0.0;
}

int EST99EinnahmenDritter::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_AndereBezuege", 0, m_AndereBezuege);
    m.Betrag("m_SummeOeffentlMittel", 1, m_SummeOeffentlMittel);
    m.Betrag("m_Ausbildungshilfe", 2, m_Ausbildungshilfe);
    m.Betrag("m_SummeEinkuenfte", 3, m_SummeEinkuenfte);
    m.Betrag("m_AndereEinkWKO", 4, m_AndereEinkWKO);
    m.Betrag("m_RentenUndSonstigeBezuege", 5, m_RentenUndSonstigeBezuege);
    m.Betrag("m_AndereEink", 6, m_AndereEink);
    m.Betrag("m_Einkuenfte", 7, m_Einkuenfte);
    m.Betrag("m_Werbungskosten", 8, m_Werbungskosten);
    m.Betrag("m_VersorgungsBezuege", 9, m_VersorgungsBezuege);
    m.Betrag("m_BruttoAL", 10, m_BruttoAL);
    m.Betrag("m_Kapitalertraege", 11, m_Kapitalertraege);
    m.Text("m_AndereEinkArt", 0, m_AndereEinkArt);
    return m.Result();
}

int EST99EinnahmenDritter::HasEinkuenfte(int typedZeroCounts) {
    double* const amounts[] = {&m_BruttoAL,   &m_VersorgungsBezuege,       &m_Einkuenfte,
                               &m_AndereEink, &m_RentenUndSonstigeBezuege, &m_Ausbildungshilfe,
                               &m_SummeOeffentlMittel, &m_AndereBezuege};
    // m_Werbungskosten, m_Kapitalertraege, m_AndereEinkWKO and m_SummeEinkuenfte are not tested,
    // so a record holding only m_Werbungskosten = 100 returns 0. With typedZeroCounts 0, an amount
    // of exactly 0 is skipped even when it was typed in.
    for (double* a : amounts)
        if (*a != 0 || (typedZeroCounts && GetGetippteNullFlag(a))) return 1;
    return 0;
}
