#pragma once
// One maintenance expense deducted spread over several years (§§ 82a, 82b).
#include "frame/contract.h"
#include "frame/sets.h"

class EST9982ab : public ContractMap<EST9982ab, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST9982ab";

    explicit EST9982ab(PtBase* db);
    EST9982ab(StFormularDimension* record, int existing);
    ~EST9982ab() override;

    int ExchangeData(StDataExchange* x) override;
    // Not empty only with years, an expense year and an expense, all positive.
    int IsEmpty() override;
    // Computes nothing; the share comes from bBEREST82ab.
    virtual unsigned short Berechnen(int) { return 0; }

    short m_AnzahlVerteilJahre = 0;
    int m_Paragraph = 0;  // 1: first 82a sum, 3 and 4: second 82a sum, 2: 82b
    double m_AfABetrag = 0.0;
    double m_Restwert = 0.0;
    double m_Erhaltungsaufwendungen = 0.0;
    PtDate m_JahrDerErhaltungsaufwendungen;
};

class EST9982abSet : public SubRecordSet<EST9982ab> {
    using SubRecordSet::SubRecordSet;
};
class EST9982abDSet : public ResultSet<EST9982ab> {};

// The yearly share for the year, rounded up; writes the share and what remains after the
// year into the record. 1 when computed, 0 for a null record. The share is the same for any
// year, inside the spreading period or not: which years count is the caller's choice.
unsigned short bBEREST82ab(EST9982ab* record, double& share, short year);
