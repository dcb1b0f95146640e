/*
 * Declares the map of one dimension record holding fourteen amounts, each bound by ExchangeData to
 * the amount slot matching its declaration order, 0 through 13.
 */
#pragma once
// The other income of one person on Anlage KSO.
#include "frame/contract.h"

class EST99KSOSonstigeEK : public ContractMap<EST99KSOSonstigeEK, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99KSOSonstigeEK";

    explicit EST99KSOSonstigeEK(PtBase* db);
    explicit EST99KSOSonstigeEK(StFormularDimension* record);
    ~EST99KSOSonstigeEK() override;

    int ExchangeData(StDataExchange* x) override;
    // 1 when all fourteen amounts are zero; flags are not consulted.
    int IsEmpty() override;

    // All amounts start at 0.0, so a fresh object reports empty until one of them is set.
    double m_SummeLeistungen = 0.0;
    double m_SummeSpekulation = 0.0;
    double m_WKoZuWiederkehrendeBezuege = 0.0;
    double m_AbgeordMehrJahreVersorgungsb = 0.0;
    double m_AbgeordnetenbezMehrereJahre = 0.0;
    double m_AbgeordnetenbezVersorgungsbez = 0.0;
    double m_AbgeordnetenbezEinnahmen = 0.0;
    double m_WKoLeistungen = 0.0;
    double m_EinnahmenLeistungen = 0.0;
    double m_AKHKWKo = 0.0;
    double m_Veraeusserungspreis = 0.0;
    double m_EinnahmenAus = 0.0;
    double m_EinnahmenUnterhaltsleistungen = 0.0;
    double m_WKoBeteilVerlust = 0.0;
};
