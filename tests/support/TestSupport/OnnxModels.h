#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Small ONNX networks written field by field, for tests that need a model of known answers.
namespace Kelvor::TestSupport::Onnx {

namespace Wire {

inline void Varint(std::string& out, std::uint64_t value)
{
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

inline void Int(std::string& out, int field, std::int64_t value)
{
    Varint(out, static_cast<std::uint64_t>(field) << 3);
    Varint(out, static_cast<std::uint64_t>(value));
}

inline void Bytes(std::string& out, int field, std::string const& bytes)
{
    Varint(out, (static_cast<std::uint64_t>(field) << 3) | 2);
    Varint(out, bytes.size());
    out += bytes;
}

} // namespace Wire

// A float tensor of the graph: a weight or a bias.
struct Tensor {
    std::string name;
    std::vector<std::int64_t> dims;
    std::vector<float> values;
};

// An operator; `ints` are its integer-list attributes (kernel_shape, strides …).
struct Node {
    std::string op;
    std::vector<std::string> inputs;
    std::string output;
    std::vector<std::pair<std::string, std::vector<std::int64_t>>> ints;
};

inline std::string TensorBytes(Tensor const& t)
{
    std::string out;
    for (auto d : t.dims)
        Wire::Int(out, 1, d);
    Wire::Int(out, 2, 1); // float
    Wire::Bytes(out, 8, t.name);
    std::string raw(t.values.size() * sizeof(float), '\0');
    std::memcpy(raw.data(), t.values.data(), raw.size());
    Wire::Bytes(out, 9, raw);
    return out;
}

inline std::string NodeBytes(Node const& n)
{
    std::string out;
    for (auto const& input : n.inputs)
        Wire::Bytes(out, 1, input);
    Wire::Bytes(out, 2, n.output);
    Wire::Bytes(out, 4, n.op);
    for (auto const& [name, values] : n.ints) {
        std::string attribute;
        Wire::Bytes(attribute, 1, name);
        Wire::Int(attribute, 20, 7); // a list of integers
        for (auto v : values)
            Wire::Int(attribute, 8, v);
        Wire::Bytes(out, 5, attribute);
    }
    return out;
}

// A float tensor of four dimensions; a dimension below 0 is left free.
inline std::string ValueBytes(std::string const& name, std::vector<std::int64_t> const& dims)
{
    std::string shape;
    for (std::size_t i = 0; i < dims.size(); ++i) {
        std::string dim;
        if (dims[i] >= 0)
            Wire::Int(dim, 1, dims[i]);
        else
            Wire::Bytes(dim, 2, "d" + std::to_string(i));
        Wire::Bytes(shape, 1, dim);
    }
    std::string tensor;
    Wire::Int(tensor, 1, 1);
    Wire::Bytes(tensor, 2, shape);
    std::string type;
    Wire::Bytes(type, 1, tensor);
    std::string out;
    Wire::Bytes(out, 1, name);
    Wire::Bytes(out, 2, type);
    return out;
}

// The model file of a graph from input "x" (1 x channels x free x free) to output "y".
inline std::string Model(std::vector<Node> const& nodes, std::vector<Tensor> const& weights, int channels)
{
    std::string graph;
    for (auto const& n : nodes)
        Wire::Bytes(graph, 1, NodeBytes(n));
    Wire::Bytes(graph, 2, "test");
    for (auto const& w : weights)
        Wire::Bytes(graph, 5, TensorBytes(w));
    Wire::Bytes(graph, 11, ValueBytes("x", {1, channels, -1, -1}));
    Wire::Bytes(graph, 12, ValueBytes("y", {1, -1, -1, -1}));
    std::string opset;
    Wire::Bytes(opset, 1, "");
    Wire::Int(opset, 2, 11);
    std::string model;
    Wire::Int(model, 1, 7);
    Wire::Bytes(model, 8, opset);
    Wire::Bytes(model, 7, graph);
    return model;
}

// A network that answers every input of that channel count with the same values.
inline std::string Constant(std::vector<float> const& values, int channels)
{
    auto const count = static_cast<std::int64_t>(values.size());
    return Model({{"GlobalAveragePool", {"x"}, "mean", {}},
                  {"Conv", {"mean", "w", "b"}, "y", {{"kernel_shape", {1, 1}}}}},
                 {{"w", {count, channels, 1, 1}, std::vector<float>(values.size() * channels, 0.0f)},
                  {"b", {count}, values}},
                 channels);
}

// A convolution of `outputs` planes with a kernel of side `kernel` at that stride: plane 0 the mean of the
// window's values times `meanScale`, the others their bias alone.
inline std::string WindowMean(int channels, int kernel, int stride, float meanScale, std::vector<float> const& biases)
{
    auto const outputs = static_cast<std::int64_t>(biases.size());
    std::size_t const perPlane = static_cast<std::size_t>(channels * kernel * kernel);
    std::vector<float> weights(perPlane * biases.size(), 0.0f);
    for (std::size_t i = 0; i < perPlane; ++i)
        weights[i] = meanScale / static_cast<float>(perPlane);
    return Model({{"Conv", {"x", "w", "b"}, "y", {{"kernel_shape", {kernel, kernel}}, {"strides", {stride, stride}}}}},
                 {{"w", {outputs, channels, kernel, kernel}, weights}, {"b", {outputs}, biases}}, channels);
}

} // namespace Kelvor::TestSupport::Onnx
