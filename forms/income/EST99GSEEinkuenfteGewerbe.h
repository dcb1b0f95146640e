#pragma once
// One person's amounts of business income on Anlage GSE; the business section holds one
// for the taxpayer and one for the spouse. The texts of the same names stand in the section.
#include "forms/income/EST99VGTeilbetrieb.h"

class EST99GSEEinkuenfteGewerbe : public ContractMap<EST99GSEEinkuenfteGewerbe, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99GSEEinkuenfteGewerbe";

    explicit EST99GSEEinkuenfteGewerbe(PtBase* db);
    explicit EST99GSEEinkuenfteGewerbe(StFormularDimension* record);
    ~EST99GSEEinkuenfteGewerbe() override;

    int ExchangeData(StDataExchange* x) override;
    // Empty when every amount is 0.0; the sale gains in the set do not count.
    int IsEmpty() override;

    double m_ErsterBetrieb = 0.0;
    double m_WeitereBetriebe = 0.0;
    double m_GesonderterFeststellung = 0.0;
    double m_ErsterMitunternehmer = 0.0;
    double m_ZweiterMitunternehmer = 0.0;
    double m_DritterMitunternehmer = 0.0;
    double m_WeitereMitunternehmer = 0.0;
    double m_VGGanzerBetriebAlter = 0.0;
    double m_VGNach17EStG = 0.0;
    double m_VG17EStGvHSatz = 0.0;  // an amount, despite its name
    double m_Tarifbegrenzung = 0.0;
    double m_BeguenstigteSonstigeGewinne = 0.0;
    double m_Organschaft = 0.0;
    double m_AbgezogeneVerguetungen = 0.0;
    double m_VGOhneFreibetrag = 0.0;
    double m_ErhoehteAbsetzung = 0.0;
    double m_VerlustzuwGes = 0.0;
    EST99VGTeilbetriebSet m_objSetEST99VGTeilbetrieb;
};
