#pragma once
// One gain from the sale of a business or part of one. Held only as an element of the set
// that the income records of Anlage GSE and Anlage L keep as "m_objSetEST99VGTeilbetrieb".
#include "frame/contract.h"
#include "frame/sets.h"

class EST99VGTeilbetrieb : public ContractMap<EST99VGTeilbetrieb, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99VGTeilbetrieb";

    explicit EST99VGTeilbetrieb(PtBase* db);
    EST99VGTeilbetrieb(StFormularDimension* record, int existing);
    ~EST99VGTeilbetrieb() override;

    int ExchangeData(StDataExchange* x) override;
    // Only the gain counts; the flags and the rate alone leave a record empty.
    int IsEmpty() override;

    // Declared apart from the stored order: the age flag is integer 1, the other flag 0.
    unsigned short m_WegenAlterGrund = 0;
    unsigned short m_LtGesonderterFeststellung = 0;
    double m_TeilVG = 0.0;
    double m_vHSatz = 0.0;
};

class EST99VGTeilbetriebSet : public SubRecordSet<EST99VGTeilbetrieb> {
public:
    using SubRecordSet::SubRecordSet;
};
