#pragma once
// The capital income of one person on Anlage KSO, with the sum of the domestic part.
#include "frame/contract.h"

class EST99KSOKapitalvermoegen : public ContractMap<EST99KSOKapitalvermoegen, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99KSOKapitalvermoegen";

    explicit EST99KSOKapitalvermoegen(PtBase* db);
    explicit EST99KSOKapitalvermoegen(StFormularDimension* record);
    ~EST99KSOKapitalvermoegen() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }

    // The twelve domestic amounts, written into m_SummeInlKapErtraege (in memory, flags
    // untouched) and returned.
    double CalcSumInlKapErtraege();

    double m_WKoAusland = 0.0;
    double m_WKoInland = 0.0;
    double m_SummeInlKapErtraege = 0.0;
    double m_SparguthabenFreistellung = 0.0;
    double m_AuslZinsen = 0.0;
    double m_Erstattungszinsen = 0.0;
    double m_ZinsenSonstigeKapitalford = 0.0;
    double m_Beteiligung1 = 0.0;
    double m_StillerGesellschafter = 0.0;
    double m_Lebensversicherung = 0.0;
    double m_Wandelanleihe = 0.0;
    double m_Aktien = 0.0;
    double m_SonsitigeKapitalforderung = 0.0;  // the stored name is spelt so
    double m_Tafelgeschaefte = 0.0;
    double m_FestverzinslicheWertpapiere = 0.0;
    double m_Bausparguthaben = 0.0;
    double m_Sparguthaben = 0.0;
    double m_BeteilVerlust = 0.0;
    double m_WKoBeteilVerlust = 0.0;
};
