// The override material of the depth-normals texture.

@include normals_pass
