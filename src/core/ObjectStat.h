#pragma once

#include <any>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "core/IObservableModel.h"
#include "core/InvalidCastException.h"
#include "core/RuntimeTypeName.h"
#include "core/StringStat.h"
#include "core/TypeName.h"
#include "engine/Event.h"

// A holder of one model record next to its JSON text in Current. A model that announces property
// changes has Current rewritten after each.
template <typename M>
class ObjectStat final : public StringStat {
public:
    // An empty text gives a new model; malformed text throws nlohmann::json::exception.
    explicit ObjectStat(const std::string& text = "") : StringStat(text), _objectModel(ReadModel(text)) {}

    std::type_index GetStatType() const override { return typeid(M); }

    void Reconstruct(const std::string& value) override {
        M model = ReadModel(value);
        Current = value;
        _objectModel = std::move(model);
    }

protected:
    std::any Read() override { return &_objectModel; }

    // Takes a model (equal models compare by their JSON form) or its text.
    bool Write(const std::any& value) override {
        if (const auto* model = std::any_cast<M>(&value)) {
            const std::string form = FormOf(*model);
            if (form == FormOf(_objectModel)) return false;
            Current = form;
            _objectModel = *model;
            return MarkDirty();
        }
        if (const auto* text = std::any_cast<std::string>(&value)) {
            if (*text == Current) return false;
            M model = ReadModel(*text);
            Current = *text;
            _objectModel = std::move(model);
            return MarkDirty();
        }
        throw InvalidCastException("Cannot cast value of type " + RuntimeTypeName(value.type()) +
                                   " to type " + TypeName<M>());
    }

private:
    static M ReadModel(const std::string& text) {
        return text.empty() ? M() : nlohmann::json::parse(text).template get<M>();
    }
    static std::string FormOf(const M& model) { return nlohmann::json(model).dump(); }

    engine::Subscription FollowModel() {
        if constexpr (std::is_base_of_v<IObservableModel, M>) {
            return engine::Subscription(_objectModel.PropertyChanged,
                                        [this] { Current = FormOf(_objectModel); });
        } else {
            return {};
        }
    }

    M _objectModel;
    engine::Subscription _modelChanged = FollowModel();
};
