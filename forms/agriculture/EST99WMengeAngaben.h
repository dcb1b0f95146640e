#pragma once
// Quantities of one direction of trade of Anlage W (bought in or sold). Each quantity keeps
// its older int beside the long; every load carries the older one over.
#include "frame/afterload.h"

class EST99WMengeAngaben : public AfterEveryLoad<EST99WMengeAngaben, FormularDimensionMapBase> {
    friend AfterEveryLoad;

public:
    static constexpr const char* kClassName = "EST99WMengeAngaben";

    explicit EST99WMengeAngaben(PtBase* db);
    explicit EST99WMengeAngaben(StFormularDimension* record);
    ~EST99WMengeAngaben() override;

    int ExchangeData(StDataExchange* x) override;

    int m_FlaschenweinLiterOld = 0;
    int m_FassweinLiterOld = 0;
    int m_MostLiterOld = 0;
    int m_MaischeKgOld = 0;
    int m_TraubenKgOld = 0;
    std::int32_t m_FlaschenweinLiter = 0;
    std::int32_t m_FassweinLiter = 0;
    std::int32_t m_MostLiter = 0;
    std::int32_t m_MaischeKg = 0;
    std::int32_t m_TraubenKg = 0;

private:
    // Carries the older quantities over; after Init, Refresh and LoadAll.
    void AfterLoad();
};
