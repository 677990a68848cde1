struct S<T>
where
    T: Default,
{
    t: T,
}
