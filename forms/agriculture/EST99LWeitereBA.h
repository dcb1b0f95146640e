#pragma once
// A further business expense of Anlage L and the form line it refers to. Held by the host,
// on its own or by value.
#include "frame/contract.h"

class EST99LWeitereBA : public ContractMap<EST99LWeitereBA, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99LWeitereBA";

    explicit EST99LWeitereBA(PtBase* db);
    explicit EST99LWeitereBA(StFormularDimension* record);
    EST99LWeitereBA();  // unbound until its holder binds it
    ~EST99LWeitereBA() override;

    int ExchangeData(StDataExchange* x) override;

    void InitEmbedded() { Init(); }

    PtString m_LautZeile;
    double m_Betrag = 0.0;
};
