#pragma once
// The self-employment section of Anlage GSE: the words that describe each kind of activity,
// the expense allowance, vehicle data; the amounts per person stand in the two income records.
#include "forms/income/EST99GSEEinkSelbstArbeit.h"

class EST99GSESelbstArbeit : public ContractMap<EST99GSESelbstArbeit, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99GSESelbstArbeit";

    explicit EST99GSESelbstArbeit(PtBase* db);
    explicit EST99GSESelbstArbeit(StFormularDimension* record);
    ~EST99GSESelbstArbeit() override;

    int ExchangeData(StDataExchange* x) override;
    // The vehicle data alone leave the section empty; a text of one blank does not.
    int IsEmpty() override;

    int m_Entfernung = 0;
    int m_ZahlDerTage = 0;
    PtString m_Aufwandsentschaedigung;
    double m_AufwandsentschGesamtbetrag = 0.0;
    double m_AufwandsentschSteuerfrei = 0.0;
    PtString m_AufwandsentschEnthaltenZeile;
    PtString m_WeitereTaetigkeiten;
    PtString m_TaetigAls;
    PtString m_WeitereBeteiligungen;
    PtString m_Beteiligung;
    PtString m_GesonderterFeststellung;
    PtString m_FreiberuflTaetigkeit;
    PtString m_WeitereTaetigkeiten2;
    PtString m_TaetigAls2;
    PtString m_WeitereBeteiligungen2;
    PtString m_GesonderterFeststellung2;
    PtString m_Beteiligung2;
    PtString m_FreiberuflTaetigkeit2;
    double m_PrivatGebuchterTeil = 0.0;
    double m_BAGemindertUm = 0.0;
    unsigned short m_bErwerbUnter2 = 0;
    int m_AnzahlKfZ = 0;
    int m_AnzahlKfZPrivat = 0;
    int m_ZahlDerPrivatnutzer = 0;
    unsigned short m_bFahrtenbuch = 0;
    unsigned short m_b1Prozent = 0;
    double m_Listenpreis = 0.0;
    EST99GSEEinkSelbstArbeit* m_pobjEST99GSEEinkSelbstArbeit_Stpfl = nullptr;     // sub-record 1
    EST99GSEEinkSelbstArbeit* m_pobjEST99GSEEinkSelbstArbeit_Ehegatte = nullptr;  // sub-record 0
};
