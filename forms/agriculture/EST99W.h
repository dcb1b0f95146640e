#pragma once
// Anlage W: income from viticulture. Owns its quantity, receipts and expense records and
// holds three vineyard areas by value. The older wine stock is carried over after every load.
#include "forms/agriculture/EST99WBetrBeschr.h"
#include "forms/agriculture/EST99WBetriebsausgaben.h"
#include "forms/agriculture/EST99WBetriebseinnahmen.h"
#include "forms/agriculture/EST99WMengeAngaben.h"

class EST99W : public AfterEveryLoad<EST99W, FormularMapBase> {
    friend AfterEveryLoad;

public:
    static constexpr const char* kClassName = "EST99W";

    explicit EST99W(PtBase* db);
    explicit EST99W(StFormular* record);
    ~EST99W() override;

    int ExchangeData(StDataExchange* x) override;

    unsigned short m_MengenangabenFuerWjAbJuli = 0;
    int m_WeinBestandLiterOld = 0;
    double m_Gewinn = 0.0;
    double m_Schulden = 0.0;
    double m_Forderung = 0.0;
    double m_WeinBestandDM = 0.0;
    double m_BetriebsausgabenWohnung = 0.0;
    double m_MietwertWohnung = 0.0;
    std::int32_t m_WeinBestandLiter = 0;
    EST99WMengeAngaben* m_pobjEST99WMengeAngabenZukauf = nullptr;
    EST99WMengeAngaben* m_pobjEST99WMengeAngabenVerkauf = nullptr;
    EST99WBetriebseinnahmen* m_pobjEST99WBetriebseinnahmen = nullptr;
    EST99WBetriebsausgaben* m_pobjEST99WBetriebsausgaben = nullptr;
    // Constructed in this order, destroyed in the reverse.
    PtString m_NameVorname;
    EST99WBetrBeschr m_EST99WBewFlaeche;
    EST99WBetrBeschr m_EST99WFlaecheNichtBestockt;
    EST99WBetrBeschr m_EST99WJungFelder;

private:
    // Carries the older wine stock over; after Init, Refresh and LoadAll.
    void AfterLoad();
};
