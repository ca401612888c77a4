#pragma once

namespace engine::core {

// Where and how the table draws something: a position in design points, a
// rotation in degrees and a scale.
struct Transformation {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scale = 1;
};

// Base of what a transformation is asked for.
class TransformationArgumentProtocol {
public:
    virtual ~TransformationArgumentProtocol() = default;
};

class TransformationProtocol {
public:
    virtual ~TransformationProtocol() = default;

    virtual Transformation getTransformation(const TransformationArgumentProtocol& argument) const = 0;
};

} // namespace engine::core
