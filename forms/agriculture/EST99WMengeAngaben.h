#pragma once
// Quantities of one direction of trade of Anlage W (bought in or sold). Each quantity keeps
// its older int beside the long; construction and Init carry the older one over.
#include "frame/contract.h"

class EST99WMengeAngaben : public ContractMap<EST99WMengeAngaben, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99WMengeAngaben";

    explicit EST99WMengeAngaben(PtBase* db);
    explicit EST99WMengeAngaben(StFormularDimension* record);
    ~EST99WMengeAngaben() override;

    int ExchangeData(StDataExchange* x) override;

    void Init();
    // Carries the older quantities over; after Init, Refresh and LoadAll.
    void AfterLoad();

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
};
