# shellcheck shell=bash
# What ./play, ./check and .ci/run share.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { echo "recess: $*" >&2; }

# Installs the packages of packages.txt that are missing. Without apt it can only name them.
install_packages() {
    local package wanted=() missing=() as_root=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")
    if ! command -v apt-get >/dev/null; then
        [[ -f $root/build/build.ninja ]] || say "install your system's counterparts of these Debian packages: ${wanted[*]}"
        return
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "as root, run: apt-get install ${missing[*]}"
            exit 1
        fi
        as_root=(sudo)
    fi
    say "installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq >&2 || say "some package lists could not be updated"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# One job per core, but no more than one per gigabyte of memory, or RECESS_JOBS on a shared machine.
job_count() {
    local cores gigabytes
    if [[ -n ${RECESS_JOBS-} ]]; then
        echo "$RECESS_JOBS"
        return
    fi
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo $((cores < gigabytes ? cores : gigabytes))
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    [[ -f $root/$1/build.ninja ]] || cmake -S "$root" -B "$root/$1" -G Ninja --log-level=WARNING "${@:2}" >&2
}

# build FOLDER [TARGET...]
build() {
    ninja -C "$root/$1" -j "$(job_count)" "${@:2}" >&2
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$root/$1" --parallel "$(job_count)" --progress --output-on-failure --no-tests=error "${@:2}"
}
