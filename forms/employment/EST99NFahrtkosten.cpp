/*
 * Exchanges the travel lines of Anlage N and N-Gre, each with its own flag name, and computes the
 * N-Gre travel costs.
 */
#include "forms/employment/EST99NFahrtkosten.h"

#include <cstdint>

#include "brunmo/betrag.h"

void FahrtkostenFelder::ExchangeShared(Members& m) {
    m.Int("m_Entfernung", 1, m_Entfernung);
    m.Int("m_AnzahlTage", 2, m_AnzahlTage);
    m.Betrag("m_Betrag", 0, m_Betrag);
    m.Betrag("m_KmPauschale", 1, m_KmPauschale);
    m.Text("m_Arbeitsstaette", 0, m_Arbeitsstaette);
    m.Date("m_EinsatzBis", 0, m_EinsatzBis);
    m.Date("m_EinsatzVon", 1, m_EinsatzVon);
}

// The flag takes index 0, and the shared ints start at 1 in the same series.
void NFahrtkostenFelder::Exchange(Members& m) {
    m.UShort("m_fManuell", 0, m_fManuell);
    ExchangeShared(m);
}

void NGreFahrtkostenFelder::Exchange(Members& m) {
    m.UShort("m_bManuell", 0, m_bManuell);
    ExchangeShared(m);
}

// Example: 23 km times 211 days gives 4853 kilometre-days; times 0.7 that is 3397.1, rounded up to
// 3398.
double EST99NGreFahrtkosten::CalcFahrtKosten() {
    // Kilometre-days in 64 bits: a product past the int range must not overflow.
    const int64_t kmTage = static_cast<int64_t>(m_Entfernung) * m_AnzahlTage;
    return CTBetrag(static_cast<double>(kmTage) * m_Betrag).dAufRunden(0);
}
