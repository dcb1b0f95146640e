#pragma once
// Anlage VA: one amount per kind of income for the taxpayer and for the spouse.
#include "frame/contract.h"

class EST99VAAnteil : public ContractMap<EST99VAAnteil, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99VAAnteil";

    explicit EST99VAAnteil(PtBase* db);
    explicit EST99VAAnteil(StFormularDimension* record);
    ~EST99VAAnteil() override;

    int ExchangeData(StDataExchange* x) override;
    // Empty while all ten amounts are 0.
    int IsEmpty() override;

    double m_LuF = 0.0;
    double m_Gewerbe = 0.0;
    double m_Selbstaendig = 0.0;
    double m_NichtSelbst = 0.0;
    double m_Kapital = 0.0;
    double m_VuV = 0.0;
    double m_Sonstige = 0.0;
    double m_PrivVeraeuss = 0.0;
    double m_Leistungen = 0.0;
    double m_GewerbTierzucht = 0.0;
};

class EST99VA : public ContractMap<EST99VA, FormularMapBase> {
public:
    static constexpr const char* kClassName = "EST99VA";

    explicit EST99VA(PtBase* db);
    explicit EST99VA(StFormular* record);
    ~EST99VA() override;

    int ExchangeData(StDataExchange* x) override;
    // Empty while each person's amounts are absent or empty.
    int IsEmpty() override;

    EST99VAAnteil* m_pobjEST99VAAnteil_Stpfl = nullptr;
    EST99VAAnteil* m_pobjEST99VAAnteil_Ehegatte = nullptr;
};
