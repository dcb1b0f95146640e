/*
 * Binds a leased parcel's rent and two texts to its dimension record and, through Embedded, each
 * of the nine by-value areas to its own sub-record. Each area is an EST99LNutzung made unbound by
 * its default constructor, so this exchange is what ties its three integers to storage. The rent
 * and cadastral text use slot 0 of their kinds, and the lessee name uses text slot 1.
 */
#include "forms/agriculture/EST99LFlaechenAngaben.h"

EST99LFlaechenAngaben::EST99LFlaechenAngaben(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99LFlaechenAngaben::EST99LFlaechenAngaben(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99LFlaechenAngaben::~EST99LFlaechenAngaben() { Destroy(); }

int EST99LFlaechenAngaben::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_Pachtzins", 0, m_Pachtzins);
    m.Text("m_KatasterBez", 0, m_KatasterBez);
    m.Text("m_NamePaechter", 1, m_NamePaechter);
    m.Embedded("m_Flaeche9", 0, m_Flaeche9, "EST99LNutzung");
    m.Embedded("m_Flaeche8", 1, m_Flaeche8, "EST99LNutzung");
    m.Embedded("m_Flaeche7", 2, m_Flaeche7, "EST99LNutzung");
    m.Embedded("m_Flaeche6", 3, m_Flaeche6, "EST99LNutzung");
    m.Embedded("m_Flaeche5", 4, m_Flaeche5, "EST99LNutzung");
    m.Embedded("m_Flaeche4", 5, m_Flaeche4, "EST99LNutzung");
    m.Embedded("m_Flaeche3", 6, m_Flaeche3, "EST99LNutzung");
    m.Embedded("m_Flaeche2", 7, m_Flaeche2, "EST99LNutzung");
    m.Embedded("m_Flaeche1", 8, m_Flaeche1, "EST99LNutzung");
    return m.Result();
}
