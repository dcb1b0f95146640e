/*
 * Each line hands its amount and its description to the Members at index 0 of their kind.
 */
#include "forms/employment/EST99NArbeitsmittel.h"

void ArbeitsmittelFelder::Exchange(Members& m) {
    m.Betrag("m_Aufwand", 0, m_Aufwand);
    m.Text("m_Bezeichnung", 0, m_Bezeichnung);
}

void WeiterWerbKostenFelder::Exchange(Members& m) {
    m.Betrag("m_Kosten", 0, m_Kosten);
    m.Text("m_Bezeichnung", 0, m_Bezeichnung);
}

void BerufsverbandFelder::Exchange(Members& m) {
    m.Betrag("m_Beitrag", 0, m_Beitrag);
    m.Text("m_Bezeichung", 0, m_Bezeichung);
}
