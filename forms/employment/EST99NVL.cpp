/*
 * Exchanges the fields that both benefit line classes share; the flag follows the contract at
 * integer slot 1.
 */
#include "forms/employment/EST99NVL.h"

void VLFelder::Exchange(Members& m) {
    m.Int("m_Vertrag", 0, m_Vertrag);
    m.UShort("m_b20Prozent", 1, m_b20Prozent);
    m.Betrag("m_Vl", 0, m_Vl);
    m.Text("m_AnlageInstitut", 0, m_AnlageInstitut);
    m.Date("m_EndeDerSperrfrist", 0, m_EndeDerSperrfrist);
}
