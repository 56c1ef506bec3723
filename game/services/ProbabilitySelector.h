#pragma once
#include <map>

#include "libs/GuiSystem2/MathHelper.h"

// Picks one of its values at random, each with the chance of its weight in the total.
template <class T>
class ProbabilitySelector {
public:
    // A value added again gets the new weight.
    void Add(const T& value, double weight) {
        weights[value] = weight;
        stale = true;
    }

    // An empty selector gives T(); a single value is returned without drawing.
    T Get() {
        if (weights.empty()) return T();
        if (weights.size() == 1) return weights.begin()->first;
        if (stale) {
            stale = false;
            CalcTotalProbability();
        }
        const float r = MathHelper::Random(0.0f, static_cast<float>(total));
        float running = 0.0f;
        for (const auto& entry : weights) {
            running = static_cast<float>(running + entry.second);
            if (running > r) return entry.first;
        }
        // Rounding may leave the draw above the last running sum.
        return weights.rbegin()->first;
    }

    void CalcTotalProbability() {
        total = 0.0;
        for (const auto& entry : weights) total += entry.second;
    }

private:
    std::map<T, double> weights;
    bool stale = true;
    double total = 0.0;
};
