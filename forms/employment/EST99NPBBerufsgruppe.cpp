/*
 * Exchanges the three fields that both professional-group line classes share.
 */
#include "forms/employment/EST99NPBBerufsgruppe.h"

void PBBerufsgruppeFelder::Exchange(Members& m) {
    m.Int("m_AnzahlMonate", 0, m_AnzahlMonate);
    m.Betrag("m_SumWKO", 0, m_SumWKO);
    m.Text("m_BezeichnungBerufsgruppe", 0, m_BezeichnungBerufsgruppe);
}
