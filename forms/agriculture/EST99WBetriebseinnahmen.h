#pragma once
// Business receipts of Anlage W with three harvest-year records. The own consumption in
// litres keeps its older int beside the long; every load carries it over.
#include "forms/agriculture/EST99WErnten.h"
#include "frame/afterload.h"

class EST99WBetriebseinnahmen : public AfterEveryLoad<EST99WBetriebseinnahmen, FormularDimensionMapBase> {
    friend AfterEveryLoad;

public:
    static constexpr const char* kClassName = "EST99WBetriebseinnahmen";

    explicit EST99WBetriebseinnahmen(PtBase* db);
    explicit EST99WBetriebseinnahmen(StFormularDimension* record);
    ~EST99WBetriebseinnahmen() override;

    int ExchangeData(StDataExchange* x) override;

    int m_EigenverbrauchLiterOld = 0;
    double m_SelbstvermarktungBesen = 0.0;
    double m_Summe = 0.0;  // entered by the host; nothing sums into it
    double m_Ausgleichsleistungen = 0.0;
    double m_SonstigeEinnahmen2 = 0.0;
    double m_SonstigeEinnahmen1 = 0.0;
    double m_VeraeusserungEntnahme = 0.0;
    double m_OeffentlicheZuschuesse = 0.0;
    double m_Entschaedigungen = 0.0;
    double m_Zinsen = 0.0;
    double m_EigenverbrauchNutzungen = 0.0;
    double m_Eigenverbrauch = 0.0;
    double m_BesenStraussenwirtschaft = 0.0;
    double m_Selbstvermarktung = 0.0;
    PtString m_SonstigeEinnahmenBezeichnung2;
    PtString m_SonstigeEinnahmenBezeichnung1;
    std::int32_t m_EigenverbrauchLiter = 0;
    EST99WErnten* m_pobjEST99WErnten[3] = {};  // null while a sub-record is not mapped

private:
    // Carries the older own consumption over; after Init, Refresh and LoadAll.
    void AfterLoad();
};
