/*
 * Declares a map over a whole form record rather than a dimension record, with thirty-two amounts
 * that all start at 0.0. It has no computation, and ExchangeData is its only link to storage.
 */
#pragma once
// Anlage St: depreciation under section 7 (Abs7), increased deductions (Erh) and further
// concessions (Weit), one amount per provision. Only stored and loaded.
#include "frame/contract.h"

class EST99St : public ContractMap<EST99St, FormularMapBase> {
public:
    static constexpr const char* kClassName = "EST99St";

    explicit EST99St(PtBase* db);
    explicit EST99St(StFormular* record);
    ~EST99St() override;

    int ExchangeData(StDataExchange* x) override;
    // Always 0, so this form never counts as empty, even when every amount is still 0.0.
    int IsEmpty() override { return 0; }

    // Declaration order matches the amount slots 0 to 31 in ExchangeData.
    double m_Abs7GebaeudeLinear = 0.0;
    double m_Abs7GebaeudeDegressiv = 0.0;
    double m_Abs7BewWGLinear = 0.0;
    double m_Abs7BewWGDegressiv = 0.0;
    double m_Abs7VuVGebLinear = 0.0;
    double m_Abs7VuVGebDegressiv = 0.0;
    double m_Erh7h = 0.0;
    double m_Erh7i = 0.0;
    double m_Erh82aEStDV = 0.0;
    double m_Weit7gAbs1 = 0.0;
    double m_Weit7gAbs3 = 0.0;
    double m_Weit3und4FoerdGG = 0.0;
    double m_Weit3und4FoerdGGNachtr = 0.0;
    double m_Weit2bis4FoerdGG = 0.0;
    double m_Weit5FoerdGG = 0.0;
    double m_Weit82fEStDV = 0.0;
    double m_Weit11a = 0.0;
    double m_Weit11b = 0.0;
    double m_Weit80EStDV = 0.0;
    double m_Weit82bEStDV = 0.0;
    double m_Weit6a = 0.0;
    double m_Weit6aPensGez = 0.0;
    double m_Weit6aRueckst = 0.0;
    double m_Weit4c = 0.0;
    double m_Weit4cKassenVerm = 0.0;
    double m_Weit4d = 0.0;
    double m_Weit4dNichtRueck = 0.0;
    double m_Weit4dRenten = 0.0;
    double m_Weit4dKassenVerm = 0.0;
    double m_Weit6b = 0.0;
    double m_Weit6c = 0.0;
    double m_Weit4Abs5 = 0.0;
};
