/*
 * Row classes of the master-data tables hand their fields to a data exchange: each ExchangeData
 * builds a Members visitor over the row and the exchange, passes every field through the call for
 * its kind with a name and an index, and returns the visitor's Result.
 */
#include "base/EST99StammTabellen.h"

int EST99SAGB::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_Familienstand", 0, m_Familienstand);
    m.Betrag("m_GesamtbetragDerEinkuenfte", 0, m_GesamtbetragDerEinkuenfte);
    m.Prozent("m_Prozentsatz", 0, m_Prozentsatz);
    return m.Result();
}

int EST99SErtragsanteil::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // Indices count per kind of value: m_JahreBis is Int 0 and m_Ertragsanteil is Prozent 0, so
    // only a kind and an index together pick out one member.
    m.Int("m_JahreBis", 0, m_JahreBis);
    m.Int("m_JahreVon", 1, m_JahreVon);
    m.Int("m_Art", 2, m_Art);
    m.Prozent("m_Ertragsanteil", 0, m_Ertragsanteil);
    return m.Result();
}

int EST99SKBPB::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_BehindertenPauschbetrag", 0, m_BehindertenPauschbetrag);
    m.Prozent("m_GradDerBehinderung", 0, m_GradDerBehinderung);
    return m.Result();
}

int EST99SKirchgeld::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_Grenzbetrag", 0, m_Grenzbetrag);
    m.Betrag("m_Kirchgeld", 1, m_Kirchgeld);
    return m.Result();
}

int EST99SKiSt::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_KirchensteuerRundung", 0, m_KirchensteuerRundung);
    m.Betrag("m_KiStMindestbetrag", 1, m_KiStMindestbetrag);
    m.Prozent("m_KirchensteuerSatz", 0, m_KirchensteuerSatz);
    m.Prozent("m_KiStKappung", 1, m_KiStKappung);
    m.Text("m_Land", 0, m_Land);
    // The brackets travel as a set member; unlike the scalar calls, this one also passes the class
    // name of the set.
    m.Set("m_objSetEST99SKirchgeld", 0, m_objSetEST99SKirchgeld, "EST99SKirchgeldSet");
    return m.Result();
}

int EST99SLaenderDrittelung::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_Drittelung", 0, m_Drittelung);
    m.Text("m_Land", 0, m_Land);
    return m.Result();
}
