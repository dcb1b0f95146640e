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

    int m_FlaschenweinLiterOld = 0;
    int m_FassweinLiterOld = 0;
    int m_MostLiterOld = 0;
    int m_MaischeKgOld = 0;
    int m_TraubenKgOld = 0;
    long m_FlaschenweinLiter = 0;
    long m_FassweinLiter = 0;
    long m_MostLiter = 0;
    long m_MaischeKg = 0;
    long m_TraubenKg = 0;
};
