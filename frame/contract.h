#pragma once
// The bodies that are the same in every map class, written once over the four family bases.
//
//     class EST99X : public ContractMap<EST99X, FormularDimensionMapBase> {
//     public:
//         static constexpr const char* kClassName = "EST99X";
//         explicit EST99X(PtBase* db) : ContractMap(new StFormularDimension(db), 0) { Init(); }
//         ~EST99X() override { Destroy(); }
//         int ExchangeData(StDataExchange* x) override;   // the member table
//     };
//
// Constructors end with Init() (the load, then the class's own extras); destructors start
// with Destroy(), since a base destructor can no longer reach the class's member table.
#include "frame/members.h"

#include <cassert>
#include <new>

template <class Derived, class Base>
class ContractMap : public Base, public FrameSubObjects {
public:
    using Base::Base;

    int Store(int deep, int noStoreList) override {
        // A record in no database never reaches a file: storing it is no success.
        if (!this->m_pObject || !this->m_pObject->GetBase()) return -1;
        StDataExchange x(0, deep ? StDataExchange::ActionStoreDeep : StDataExchange::ActionStoreFlat);
        int r = this->ExchangeData(&x);
        if (r != 0) return r;
        if (!noStoreList) {
            GetGlobalStoreList()->Append(this->GetObject());
            if (deep) this->m_pObject->SetStoredDeepFlag(1);
        }
        return r;
    }

    int ResetAllFlags(unsigned long mask) override {
        if (!this->m_pObject || !this->ValidMemberList()) return -1;
        return Run(StDataExchange::ActionResetFlags, mask);
    }

    // A reload shows what is stored: input not stored yet is dropped, and a map whose record
    // was never stored reloads empty. Store first.
    int Refresh() override { return this->m_pObject ? Run(StDataExchange::ActionRefresh) : -1; }
    int LoadAll() override { return this->m_pObject ? Run(StDataExchange::ActionLoadAll) : -1; }

    int FillQuery(MapQuery* q) override {
        if (!q) return -1;
        q->m_State = 0;
        return this->ExchangeData(&q->m_Exchange);
    }

    int CreateImport(DExMapImport*& out) override {
        out = new (std::nothrow) DExMapImport(static_cast<Base*>(this));
        if (!out) return -1;
        return this->ExchangeData(&out->m_Exchange);
    }

    PtString GetMapClassName() override { return PtString(Derived::kClassName); }

    // The exchange with ActionInit and nothing else; classes with extras hide it with
    // their own Init that calls this first.
    void Init() { Run(StDataExchange::ActionInit); }

protected:
    ~ContractMap() override {
        // A bound map whose destructor forgot Destroy() would leak its sub-object maps.
        assert(m_bDestroyed || !this->m_pObject);
    }

    void Destroy() {
        Run(StDataExchange::ActionDestroy);
        m_bDestroyed = true;
    }

    int Run(StDataExchange::Action action, unsigned long param = 0) {
        StDataExchange x(param, action);
        return this->ExchangeData(&x);
    }

private:
    bool m_bDestroyed = false;
};
