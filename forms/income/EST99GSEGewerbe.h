#pragma once
// The business section of Anlage GSE: names of the businesses and co-entrepreneurships,
// vehicle data, animal breeding and forward transactions; the amounts per person stand in
// the two business income records.
#include "forms/income/EST99GSEEinkuenfteGewerbe.h"

class EST99GSEGewerbe : public ContractMap<EST99GSEGewerbe, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99GSEGewerbe";

    explicit EST99GSEGewerbe(PtBase* db);
    explicit EST99GSEGewerbe(StFormularDimension* record);
    ~EST99GSEGewerbe() override;

    int ExchangeData(StDataExchange* x) override;
    // The vehicle data, m_ZweiterBetrieb, m_bErwerbUnter1 and m_bVA alone leave it empty.
    int IsEmpty() override;

    int m_AnzahlBetriebsstaetten = 0;
    double m_TierzuchtAusserAnsatz = 0.0;
    PtString m_ErsterBetrieb;
    PtString m_WeitereBetriebe;
    PtString m_GesonderterFeststellung;
    PtString m_ErsterMitunternehmer;
    PtString m_ZweiterMitunternehmer;
    PtString m_DritterMitunternehmer;
    PtString m_WeitereMitunternehmer;
    PtString m_Organgesellschaft;
    double m_TierzuchtEnthalteneGewinne = 0.0;
    double m_TierzuchtVerrechneteVerluste = 0.0;
    unsigned short m_Erbschaftsteuer = 0;
    int m_ZahlDerTage = 0;
    int m_Entfernung = 0;
    double m_BAGemindertUm = 0.0;
    double m_PrivatGebuchterTeil = 0.0;
    PtString m_ZweiterBetrieb;
    unsigned short m_bErwerbUnter1 = 0;
    unsigned short m_bUebertragenAnteilKapGes = 0;
    int m_AnzahlKfZ = 0;
    int m_AnzahlKfZPrivat = 0;
    int m_ZahlDerPrivatnutzer = 0;
    unsigned short m_bFahrtenbuch = 0;
    unsigned short m_b1Prozent = 0;
    double m_Listenpreis = 0.0;
    PtString m_VerlustzuwGes;
    double m_GewTerminAusserAnsatz = 0.0;
    double m_GewTerminEnthalteneGewinne = 0.0;
    double m_GewTerminVerrechneteVerluste = 0.0;
    unsigned short m_bVA = 0;
    EST99GSEEinkuenfteGewerbe* m_pobjEST99GSEEinkuenfteGewerbe_Stpfl = nullptr;     // sub-record 1
    EST99GSEEinkuenfteGewerbe* m_pobjEST99GSEEinkuenfteGewerbe_Ehegatte = nullptr;  // sub-record 0
};
