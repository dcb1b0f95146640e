/*
 * Binds the fourteen other-income amounts of one person to their stored amount slots and decides
 * whether the record holds anything. A new object creates its own dimension record and maps it as
 * new, while the other constructor maps a record it is handed as existing. ExchangeData and
 * IsEmpty work on the same fourteen fields, so a field added to one must also be added to the
 * other.
 */
#include "forms/income/EST99KSOSonstigeEK.h"

// The flag 0 marks the freshly created record as new; the constructor below passes 1 for a record
// that already exists.
EST99KSOSonstigeEK::EST99KSOSonstigeEK(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99KSOSonstigeEK::EST99KSOSonstigeEK(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99KSOSonstigeEK::~EST99KSOSonstigeEK() { Destroy(); }

int EST99KSOSonstigeEK::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_SummeLeistungen", 0, m_SummeLeistungen);
    m.Betrag("m_SummeSpekulation", 1, m_SummeSpekulation);
    m.Betrag("m_WKoZuWiederkehrendeBezuege", 2, m_WKoZuWiederkehrendeBezuege);
    m.Betrag("m_AbgeordMehrJahreVersorgungsb", 3, m_AbgeordMehrJahreVersorgungsb);
    m.Betrag("m_AbgeordnetenbezMehrereJahre", 4, m_AbgeordnetenbezMehrereJahre);
    m.Betrag("m_AbgeordnetenbezVersorgungsbez", 5, m_AbgeordnetenbezVersorgungsbez);
    m.Betrag("m_AbgeordnetenbezEinnahmen", 6, m_AbgeordnetenbezEinnahmen);
    m.Betrag("m_WKoLeistungen", 7, m_WKoLeistungen);
    m.Betrag("m_EinnahmenLeistungen", 8, m_EinnahmenLeistungen);
    m.Betrag("m_AKHKWKo", 9, m_AKHKWKo);
    m.Betrag("m_Veraeusserungspreis", 10, m_Veraeusserungspreis);
    m.Betrag("m_EinnahmenAus", 11, m_EinnahmenAus);
    m.Betrag("m_EinnahmenUnterhaltsleistungen", 12, m_EinnahmenUnterhaltsleistungen);
    m.Betrag("m_WKoBeteilVerlust", 13, m_WKoBeteilVerlust);
    return m.Result();
}

int EST99KSOSonstigeEK::IsEmpty() {
    // Negative zero compares equal to zero; a value that is no number does not.
    for (double amount : {m_SummeLeistungen, m_SummeSpekulation, m_WKoZuWiederkehrendeBezuege,
                          m_AbgeordMehrJahreVersorgungsb, m_AbgeordnetenbezMehrereJahre,
                          m_AbgeordnetenbezVersorgungsbez, m_AbgeordnetenbezEinnahmen, m_WKoLeistungen,
                          m_EinnahmenLeistungen, m_AKHKWKo, m_Veraeusserungspreis, m_EinnahmenAus,
                          m_EinnahmenUnterhaltsleistungen, m_WKoBeteilVerlust})
        if (amount != 0.0) return 0;
    // Reached only when every amount equals zero; a single entry of -50.0 in m_WKoBeteilVerlust,
    // the last in the list, already returns 0.
    return 1;
}
