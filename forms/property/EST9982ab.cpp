/*
 * Stores one maintenance expense spread over several years and computes its yearly share:
 * bBEREST82ab divides the expense by the years and writes the share and the remaining value back
 * into the record, and IsEmpty decides by the inputs that division needs.
 */
#include "forms/property/EST9982ab.h"

#include "forms/property/PropertyHelpers.h"

EST9982ab::EST9982ab(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST9982ab::EST9982ab(StFormularDimension* record, int existing) : ContractMap(record, existing, 0) { Init(); }

EST9982ab::~EST9982ab() { Destroy(); }

int EST9982ab::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Short("m_AnzahlVerteilJahre", 0, m_AnzahlVerteilJahre);
    m.Int("m_Paragraph", 1, m_Paragraph);
    m.Betrag("m_AfABetrag", 0, m_AfABetrag);
    m.Betrag("m_Restwert", 1, m_Restwert);
    m.Betrag("m_Erhaltungsaufwendungen", 2, m_Erhaltungsaufwendungen);
    m.Date("m_JahrDerErhaltungsaufwendungen", 0, m_JahrDerErhaltungsaufwendungen);
    return m.Result();
}

int EST9982ab::IsEmpty() {
    return m_AnzahlVerteilJahre > 0 && m_JahrDerErhaltungsaufwendungen.year > 0 && m_Erhaltungsaufwendungen > 0.0
               ? 0
               : 1;
}

unsigned short bBEREST82ab(EST9982ab* record, double& share, short year) {
    share = 0.0;
    // share is reset before the null check, so a null record still leaves it at 0.
    if (!record) return 0;
    if (record->m_AnzahlVerteilJahre != 0)
        share = RoundUp(record->m_Erhaltungsaufwendungen / record->m_AnzahlVerteilJahre);
    // The year of the expense is the first year of the spreading.
    const short jahre = static_cast<short>(year - record->m_JahrDerErhaltungsaufwendungen.year + 1);
    // Example: 9000 over 3 years from 1997 gives a share of 3000; for 1998 jahre is 2 and 3000
    // remains, for 2001 jahre is 5, the difference is -6000 and the next line clamps it to 0.
    record->m_Restwert = record->m_Erhaltungsaufwendungen - jahre * share;
    if (record->m_Restwert < 0.0) record->m_Restwert = 0.0;
    record->m_AfABetrag = share;
    return 1;
}
